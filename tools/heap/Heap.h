#pragma once

#include <cstdint>

/// The heap that this thread takes between `Begin` and `End`, each allocation counted as the allocator takes it, its
/// header and rounding included. The program replaces the C library's allocation functions to count, and forwards
/// each to it.
namespace Heap {

struct Count {
    /// The most held at once.
    std::uint64_t Peak = 0;
    /// Held at the end, which is 0 once all that was taken is given back.
    std::int64_t Held = 0;
    std::uint64_t Allocations = 0;
};

void Begin();
Count End();

} // namespace Heap
