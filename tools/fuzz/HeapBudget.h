#pragma once

#include <cstddef>

namespace Fuzz {

/// Holds an input to a budget of heap: the most that was live at once while it ran, above what was live when it began.
/// Every allocation of the process counts, whichever library makes it, as `Heap` counts it. One input is held at a
/// time.
///
/// At the end of the input, one that went over is reported and the process aborts, so that the fuzzer keeps the input
/// and a replay of it fails.
class HeapBudget {
public:
    explicit HeapBudget(std::size_t bytes);
    ~HeapBudget();
    HeapBudget(const HeapBudget&) = delete;
    HeapBudget& operator=(const HeapBudget&) = delete;

    /// The most that has been live at once since the input began, above what was live then.
    [[nodiscard]] std::size_t Peak() const;

private:
    std::size_t _bytes;
};

} // namespace Fuzz
