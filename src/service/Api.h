#pragma once

#include <functional>
#include <mutex>

#include "engine/online/Protocol.h"
#include "service/Accounts.h"
#include "service/Refusal.h"

namespace Service {

/// The whole service, apart from how requests reach it. Any bytes at all may come in, from any thread. Each request is
/// one transaction: a refused one changes nothing, and an accepted one is on the disk before it is answered.
class Api {
public:
    using Clock = std::function<TimePoint()>;

    static constexpr std::size_t LargestBody = 2 << 20;

    /// Throws if the database cannot be opened. The file ":memory:" is a database that is never written out.
    explicit Api(const std::filesystem::path& databaseFile, Clock clock = std::chrono::system_clock::now);

    Engine::ServiceResponse Handle(const Engine::ServiceRequest& request);

private:
    std::string Execute(const Engine::ServiceRequest& request);

    std::mutex _mutex;
    Database _database;
    Clock _clock;
};

Engine::ServiceResponse ToResponse(const Refusal& refusal);

} // namespace Service
