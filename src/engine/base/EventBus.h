#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Object.h"

namespace Engine {

/// Delivers typed events at once, newest listener first, without allocating.
/// An event published inside a handler is delivered in full before the outer one goes on. A listener that joins during
/// a delivery is not called by it, and one that leaves during a delivery is not called afterwards.
class EventBus {
public:
    using Handler = std::function<void(Object& listener, const void* event)>;

    /// The running scene's bus.
    static EventBus& Current();

    template <class Event>
    static std::size_t ChannelOf() {
        static const std::size_t channel = _channelCount++;
        return channel;
    }

    /// The listener must unsubscribe before it goes. Components do both through `Component::Listen`.
    void Subscribe(std::size_t channel, Object& listener, Handler handler);
    void Unsubscribe(std::size_t channel, const Object& listener);

    template <class Event>
    void Publish(const Event& event) {
        Deliver(ChannelOf<Event>(), &event);
    }

private:
    struct Subscription {
        Object* Listener;
        Handler Call;
    };

    struct Channel {
        // A deque, because a handler must stay where it is while it subscribes others.
        std::deque<Subscription> Subscriptions;
        int Deliveries = 0;
        bool HasLeavers = false;
    };

    void Deliver(std::size_t channel, const void* event);

    static inline std::size_t _channelCount = 0;
    std::vector<std::unique_ptr<Channel>> _channels;
};

/// The base of an event type. `Trigger` takes one argument for each field, in order.
template <class Derived>
struct Event {
    template <class... Fields>
    static void Trigger(Fields&&... fields) {
        EventBus::Current().Publish(Derived{{}, std::forward<Fields>(fields)...});
    }
};

} // namespace Engine
