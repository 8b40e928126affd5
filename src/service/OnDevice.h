#pragma once

#include <filesystem>

#include "engine/online/Protocol.h"

namespace Service {

inline constexpr const char* OnDeviceFileName = "Cloud.sqlite";

/// The service for a game that has no address to call, over a database in its data folder. The first request opens it.
Engine::RequestHandler OnDevice(const std::filesystem::path& dataFolder);

} // namespace Service
