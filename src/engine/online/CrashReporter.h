#pragma once

#include <filesystem>

namespace Engine {

inline constexpr const char* CrashReportFileName = "Crash Report.txt";

/// From now on an uncaught exception is described on standard error and at the end of the data folder's crash report,
/// and then ends the program. Nothing is sent anywhere.
void ReportUncaughtExceptions(const std::filesystem::path& dataFolder);

} // namespace Engine
