/*
 * Holds requests until the next poll, then answers them through the handler, whose exceptions
 * become NoAnswer responses.
 */
#include "engine/online/InProcessTransport.h"

namespace Engine {

void InProcessTransport::Send(ServiceRequest request, Reply reply) {
    _waiting.emplace_back(std::move(request), std::move(reply));
}

void InProcessTransport::Poll() {
    // Empties the queue first, so a request sent by a reply waits for the following poll.
    for (const auto& [request, reply] : std::exchange(_waiting, {})) reply(Answer(request));
}

ServiceResponse InProcessTransport::Answer(const ServiceRequest& request) const {
    try {
        return _handler(request);
    } catch (const std::exception& error) {
        return {ServiceResponse::NoAnswer, error.what()};
    }
}

} // namespace Engine
