#pragma once

#include <cstdint>

namespace Bench {

/// How often this program has called `operator new` so far. The benchmarks replace it to count.
std::uint64_t Allocations();

} // namespace Bench
