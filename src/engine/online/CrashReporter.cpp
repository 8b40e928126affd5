/*
 * Installs a terminate handler that writes the time, the reason and a stack trace to standard
 * error, then to the report file, and aborts. The file's path is built at installation, so the
 * handler need not put it together during a crash.
 */
#include "engine/online/CrashReporter.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>

#include <execinfo.h>

namespace Engine {
namespace {

constexpr int DeepestTrace = 64;

std::string reportFile;

void WriteReport(std::FILE* stream, const char* reason) {
    std::array<char, 32> when{};
    const std::time_t now = std::time(nullptr);
    std::strftime(when.data(), when.size(), "%F %T UTC", std::gmtime(&now));
    std::fprintf(stream, "emberdelve crashed at %s: %s\n", when.data(), reason);
    // The trace goes straight to the descriptor, past the stream's buffer. Without the flush it
    // could land ahead of the heading.
    std::fflush(stream);

    std::array<void*, DeepestTrace> frames{};
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), DeepestTrace), fileno(stream));
}

/// Builds no strings, because the exception may be that memory has run out.
[[noreturn]] void Crash(const char* reason) {
    WriteReport(stderr, reason);
    if (std::FILE* file = std::fopen(reportFile.c_str(), "a")) {
        WriteReport(file, reason);
        std::fclose(file);
    }
    std::abort();
}

[[noreturn]] void OnTerminate() {
    try {
        // Rethrowing gives access to the message. With no current exception, as after a direct
        // call of std::terminate, control falls through to the last line.
        if (const auto uncaught = std::current_exception()) std::rethrow_exception(uncaught);
    } catch (const std::exception& error) {
        Crash(error.what());
    } catch (...) {
        Crash("an exception of an unknown type");
    }
    Crash("terminated without an exception");
}

} // namespace

void ReportUncaughtExceptions(const std::filesystem::path& dataFolder) {
    reportFile = (dataFolder / CrashReportFileName).string();
    std::set_terminate(OnTerminate);
}

} // namespace Engine
