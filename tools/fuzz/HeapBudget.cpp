/*
 * Starts the heap count on construction and, on destruction, fails the input if its peak went over
 * the budget.
 */
#include "HeapBudget.h"

#include <fmt/format.h>

#include "Fuzz.h"
#include "heap/Heap.h"

namespace Fuzz {

HeapBudget::HeapBudget(std::size_t bytes) : _bytes(bytes) {
    if (!Heap::IsCounted()) Fail("the heap cannot be counted, since the sanitizer takes no more hooks");
    Heap::Begin();
}

HeapBudget::~HeapBudget() {
    // Read before the message is formatted, so its own allocations stay out. A peak equal to the
    // budget passes.
    const std::size_t peak = Peak();
    if (peak > _bytes) {
        Fail(fmt::format("the input held {:.1f} MiB of heap at once, and its budget is {:.1f} MiB",
                         static_cast<double>(peak) / (1 << 20), static_cast<double>(_bytes) / (1 << 20)));
    }
}

std::size_t HeapBudget::Peak() const {
    return Heap::Peak();
}

} // namespace Fuzz
