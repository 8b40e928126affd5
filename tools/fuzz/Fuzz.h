#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

/// Called with each input. A target returns 0 for whatever it is given, and ends the process on a fault.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Fuzz {

/// Inputs that the target builds from the real assets, for the fuzzer to start from.
std::vector<std::string> Seeds();

/// A fault that the sanitizers cannot see, such as a wrong answer.
[[noreturn]] inline void Fail(std::string_view problem) {
    std::fprintf(stderr, "fault: %.*s\n", static_cast<int>(problem.size()), problem.data());
    std::abort();
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace Fuzz
