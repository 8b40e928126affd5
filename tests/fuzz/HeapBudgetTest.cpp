#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "fuzz/HeapBudget.h"

namespace {

using Fuzz::HeapBudget;

constexpr std::size_t Blocks = 50'000;
constexpr std::size_t BlockSize = 64;
constexpr char Text[BlockSize] = "sixty-four bytes, with the zero that ends them, for strdup to..";

struct Allocator {
    const char* Name;
    void* (*Take)();
    void (*Give)(void*);
};

void Free(void* block) {
    std::free(block);
}

/// The ways that a library allocates, among them calls from within the C library (strdup) and the C++ library (new).
const Allocator Allocators[] = {
    {"malloc", [] { return std::malloc(BlockSize); }, Free},
    {"calloc", [] { return std::calloc(BlockSize / 8, 8); }, Free},
    {"aligned_alloc", [] { return std::aligned_alloc(BlockSize, BlockSize); }, Free},
    {"posix_memalign",
     [] {
         void* block = nullptr;
         return posix_memalign(&block, 32, BlockSize) == 0 ? block : nullptr;
     },
     Free},
    {"strdup", [] { return static_cast<void*>(strdup(Text)); }, Free},
    {"new[]", [] { return static_cast<void*>(new char[BlockSize]); },
     [](void* block) { delete[] static_cast<char*>(block); }},
};

TEST(HeapBudget, CountsEveryAllocatorAtItsPeak) {
    for (const Allocator& allocator : Allocators) {
        std::vector<void*> blocks(Blocks);
        const HeapBudget budget(SIZE_MAX);
        for (void*& block : blocks) block = allocator.Take();
        for (void* block : blocks) allocator.Give(block);
        // Each block costs what it holds, the allocator's header, and for an aligned block what the alignment leaves.
        EXPECT_GE(budget.Peak(), Blocks * BlockSize) << allocator.Name;
        EXPECT_LE(budget.Peak(), Blocks * (BlockSize + 64)) << allocator.Name;
    }
}

TEST(HeapBudget, CountsABlockThatGrowsAtItsLargest) {
    const HeapBudget budget(SIZE_MAX);
    void* block = nullptr;
    for (std::size_t size = 4096; size <= 4 << 20; size += 4096) block = std::realloc(block, size);
    std::free(block);
    EXPECT_GE(budget.Peak(), std::size_t{4} << 20);
    EXPECT_LE(budget.Peak(), (std::size_t{8} << 20) + 8192);
}

/// Holds so many blocks at once within a budget of 1 MiB, and lets them go before the input ends.
void Hold(std::size_t count) {
    std::vector<std::unique_ptr<char[]>> blocks;
    blocks.reserve(count);
    const HeapBudget budget(1 << 20);
    for (std::size_t i = 0; i < count; ++i) blocks.push_back(std::make_unique<char[]>(BlockSize));
    blocks.clear();
}

TEST(HeapBudget, FailsAnInputThatHeldMoreThanItsBudgetAtOnce) {
    // What was held before the input began is not the input's.
    const auto before = std::make_unique<char[]>(4 << 20);
    // Each block takes 80 bytes with its header: 0.92 MiB, then 1.07 MiB.
    Hold(12'000);
    EXPECT_DEATH(Hold(14'000), "the input held 1\\.1 MiB of heap at once, and its budget is 1\\.0 MiB");
}

} // namespace
