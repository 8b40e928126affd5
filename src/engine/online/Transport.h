#pragma once

#include "engine/online/Protocol.h"

namespace Engine {

/// Carries requests to the service. Each request is answered exactly once, from a later `Poll`.
class Transport {
public:
    using Reply = std::function<void(const ServiceResponse&)>;

    virtual ~Transport() = default;

    virtual void Send(ServiceRequest request, Reply reply) = 0;
    virtual void Poll() = 0;
};

} // namespace Engine
