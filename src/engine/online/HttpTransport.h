#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "engine/online/Transport.h"

namespace Engine {

/// Reaches a service over the network without ever blocking. Certificates are verified and redirects are not followed.
class HttpTransport final : public Transport {
public:
    /// Throws `std::invalid_argument` unless the address is https, or http to this very machine.
    /// The time-out covers a whole call, from looking up the name to the answer's last byte.
    HttpTransport(const std::string& address, std::chrono::milliseconds timeout);
    ~HttpTransport() override;

    void Send(ServiceRequest request, Reply reply) override;
    void Poll() override;

private:
    class Transfer;

    std::string _address;
    bool _isLoopback;
    std::chrono::milliseconds _timeout;
    std::unique_ptr<void, void (*)(void*)> _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

} // namespace Engine
