#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>

namespace Service {

/// The real emberdelve-service, listening on loopback for as long as this lives.
class ServiceProcess {
public:
    /// Port 0 takes any free one.
    explicit ServiceProcess(const std::filesystem::path& database, int port = 0);
    ~ServiceProcess() { Kill(); }
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    int Port() const { return _port; }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port); }

    /// Connections are still accepted, but never answered.
    void Freeze() const;
    void Kill();

private:
    pid_t _id = 0;
    int _port = 0;
};

} // namespace Service
