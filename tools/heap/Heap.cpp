#include "heap/Heap.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>

#include <malloc.h>

// The heap is counted where every library's allocations pass. Under the address sanitizer, which allocates for the
// whole process, that is its hooks. Elsewhere it is glibc's malloc and its kin, which this program defines in its
// place and hands on to glibc's own, as glibc allows: every library's calls land here, since the program is the
// first to be searched for a symbol.
#if defined(__SANITIZE_ADDRESS__)
#define HEAP_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_HOOKS 1
#endif
#endif

namespace {

std::atomic<std::ptrdiff_t> Live{0};
std::atomic<std::ptrdiff_t> Highest{0};
std::atomic<std::ptrdiff_t> Start{0};

void Count(std::ptrdiff_t bytes) {
    const std::ptrdiff_t live = Live.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    std::ptrdiff_t highest = Highest.load(std::memory_order_relaxed);
    while (live > highest && !Highest.compare_exchange_weak(highest, live, std::memory_order_relaxed)) {
    }
}

} // namespace

#ifdef HEAP_HOOKS

extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*, std::size_t),
                                              void (*freed)(const volatile void*));
int __sanitizer_get_ownership(const volatile void* block);
std::size_t __sanitizer_get_allocated_size(const volatile void* block);
}

namespace {

/// What glibc takes for a block that was asked for so many bytes: those and its header of 8, in steps of 16, and 32
/// at least. The sanitizer keeps only what was asked for.
std::ptrdiff_t Footprint(std::size_t asked) {
    return static_cast<std::ptrdiff_t>(std::max<std::size_t>(32, (asked + 8 + 15) & ~std::size_t{15}));
}

void Allocated(const volatile void*, std::size_t asked) {
    Count(Footprint(asked));
}

/// Called before the block is let go, while the sanitizer still knows its size. A block that it does not own is one
/// that is freed wrongly, which the sanitizer goes on to report.
void Freed(const volatile void* block) {
    if (block && __sanitizer_get_ownership(block)) Count(-Footprint(__sanitizer_get_allocated_size(block)));
}

const bool Hooked = __sanitizer_install_malloc_and_free_hooks(Allocated, Freed) != 0;

} // namespace

#else

extern "C" {
void* __libc_malloc(std::size_t size);
void __libc_free(void* block);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
}

namespace {

/// What glibc takes for a block: what it can hold, and the header before it.
std::ptrdiff_t Footprint(void* block) {
    return block ? static_cast<std::ptrdiff_t>(malloc_usable_size(block) + sizeof(std::size_t)) : 0;
}

void* Taken(void* block) {
    Count(Footprint(block));
    return block;
}

constexpr bool Hooked = true;

} // namespace

extern "C" {

void* malloc(std::size_t size) noexcept {
    return Taken(__libc_malloc(size));
}

void free(void* block) noexcept {
    Count(-Footprint(block));
    __libc_free(block);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    return Taken(__libc_calloc(count, size));
}

/// A block that moves is held twice for a moment, as the sanitizer counts it too.
void* realloc(void* block, std::size_t size) noexcept {
    const std::ptrdiff_t before = Footprint(block);
    void* moved = __libc_realloc(block, size);
    if (!moved && size != 0) return nullptr;
    if (moved == block) {
        Count(Footprint(moved) - before);
    } else {
        Count(Footprint(moved));
        Count(-before);
    }
    return moved;
}

void* reallocarray(void* block, std::size_t count, std::size_t size) noexcept {
    std::size_t bytes = 0;
    if (__builtin_mul_overflow(count, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(block, bytes);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    return Taken(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return Taken(__libc_memalign(alignment, size));
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
    if (alignment == 0 || alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* taken = __libc_memalign(alignment, size);
    if (!taken) return ENOMEM;
    *block = Taken(taken);
    return 0;
}

void* valloc(std::size_t size) noexcept {
    return Taken(__libc_valloc(size));
}

void* pvalloc(std::size_t size) noexcept {
    return Taken(__libc_pvalloc(size));
}

} // extern "C"

#endif

bool Heap::IsCounted() {
    return Hooked;
}

void Heap::Begin() {
    const std::ptrdiff_t live = Live.load();
    Start.store(live);
    Highest.store(live);
}

std::size_t Heap::Peak() {
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, Highest.load() - Start.load()));
}
