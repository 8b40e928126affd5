#include "engine/host/Process.h"

#include <cstdio>
#include <ctime>
#include <string>

#include <unistd.h>

#include "engine/storage/UserFile.h"

namespace Engine {
namespace {

/// Each of the process's files that are read here holds one line of a few numbers.
constexpr std::uintmax_t StatusLimit = 4096;

} // namespace

double SecondsSinceProcessStart() {
    // The start is the 22nd field of the process's status line, in clock ticks since the system booted. The name in
    // the second field may hold spaces, but it ends at the last parenthesis.
    const std::string status = ReadFile("/proc/self/stat", StatusLimit).value_or("");
    const std::size_t nameEnd = status.rfind(')');
    if (nameEnd == std::string::npos) return 0.0;
    unsigned long long startTicks = 0;
    const char* format = " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu";
    if (std::sscanf(status.c_str() + nameEnd + 1, format, &startTicks) != 1) return 0.0;

    timespec sinceBoot{};
    clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
    const double now = static_cast<double>(sinceBoot.tv_sec) + static_cast<double>(sinceBoot.tv_nsec) * 1e-9;
    return now - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::int64_t ResidentBytes() {
    long pages = 0;
    long resident = 0;
    const std::string statm = ReadFile("/proc/self/statm", StatusLimit).value_or("");
    if (std::sscanf(statm.c_str(), "%ld %ld", &pages, &resident) != 2) return 0;
    return static_cast<std::int64_t>(resident) * sysconf(_SC_PAGESIZE);
}

} // namespace Engine
