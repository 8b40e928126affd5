/*
 * Keeps a list of subscriptions for each channel and calls them from the back. Handlers may
 * subscribe, unsubscribe or publish while a delivery runs, so removal is put off until the
 * channel's outermost delivery ends.
 */
#include "engine/base/EventBus.h"

#include <algorithm>
#include <utility>

namespace Engine {

void EventBus::Subscribe(std::size_t channel, Object& listener, Handler handler) {
    if (channel >= _channels.size()) _channels.resize(channel + 1);
    // Channels are held by pointer, so the references that a running delivery holds survive a
    // resize of the table.
    if (!_channels[channel]) _channels[channel] = std::make_unique<Channel>();
    _channels[channel]->Subscriptions.push_back({&listener, std::move(handler)});
}

void EventBus::Unsubscribe(std::size_t channel, const Object& listener) {
    auto& [subscriptions, deliveries, hasLeavers] = *_channels[channel];
    const auto subscription = std::ranges::find(subscriptions, &listener, &Subscription::Listener);
    if (subscription == subscriptions.end()) return;

    if (deliveries == 0) {
        subscriptions.erase(subscription);
    } else {
        // Erasing now would shift the entries under the loop in `Deliver` and could destroy the
        // handler that is running.
        subscription->Listener = nullptr;
        hasLeavers = true;
    }
}

void EventBus::Deliver(std::size_t channel, const void* event) {
    if (channel >= _channels.size() || !_channels[channel]) return;
    auto& [subscriptions, deliveries, hasLeavers] = *_channels[channel];

    ++deliveries;
    // Newcomers are appended beyond the starting index, so counting down never reaches them.
    for (std::size_t i = subscriptions.size(); i-- > 0;) {
        const Subscription& subscription = subscriptions[i];
        if (subscription.Listener) subscription.Call(*subscription.Listener, event);
    }
    if (--deliveries == 0 && std::exchange(hasLeavers, false)) {
        std::erase_if(subscriptions, [](const Subscription& subscription) { return !subscription.Listener; });
    }
}

} // namespace Engine
