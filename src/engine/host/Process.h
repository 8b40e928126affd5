#pragma once

#include <cstdint>

namespace Engine {

/// How long ago the system started this process, loading of its libraries included. Good to a hundredth of a second.
double SecondsSinceProcessStart();

/// The memory that this process holds in RAM.
std::int64_t ResidentBytes();

} // namespace Engine
