#pragma once

#include <utility>
#include <vector>

#include "engine/online/Transport.h"

namespace Engine {

/// Hands requests to a service that runs inside the game. Every answer comes with the next poll, so runs repeat.
class InProcessTransport final : public Transport {
public:
    explicit InProcessTransport(RequestHandler handler) : _handler(std::move(handler)) {}

    void Send(ServiceRequest request, Reply reply) override;
    void Poll() override;

private:
    ServiceResponse Answer(const ServiceRequest& request) const;

    RequestHandler _handler;
    std::vector<std::pair<ServiceRequest, Reply>> _waiting;
};

} // namespace Engine
