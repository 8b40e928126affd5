#include "heap/Heap.h"

#include <algorithm>
#include <cstddef>

#include <malloc.h>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* memory);
}

namespace {

thread_local bool isCounting = false;
thread_local Heap::Count count;

/// What the allocator took for the memory: what it may be used for and the header before it.
std::int64_t Taken(void* memory) {
    return memory ? static_cast<std::int64_t>(malloc_usable_size(memory) + sizeof(std::size_t)) : 0;
}

void* Noted(void* memory) {
    if (isCounting && memory) {
        count.Held += Taken(memory);
        ++count.Allocations;
        count.Peak = std::max(count.Peak, static_cast<std::uint64_t>(std::max<std::int64_t>(count.Held, 0)));
    }
    return memory;
}

void Forget(void* memory) {
    if (isCounting) count.Held -= Taken(memory);
}

} // namespace

void Heap::Begin() {
    count = {};
    isCounting = true;
}

Heap::Count Heap::End() {
    isCounting = false;
    return count;
}

// A reallocation is counted as though the memory moved at once, as it does when the allocator maps it anew.
extern "C" {

void* malloc(std::size_t size) {
    return Noted(__libc_malloc(size));
}

void* calloc(std::size_t count, std::size_t size) {
    return Noted(__libc_calloc(count, size));
}

void* realloc(void* memory, std::size_t size) {
    Forget(memory);
    if (memory && isCounting) --count.Allocations;
    return Noted(__libc_realloc(memory, size));
}

void free(void* memory) {
    Forget(memory);
    __libc_free(memory);
}

void* memalign(std::size_t alignment, std::size_t size) {
    return Noted(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return Noted(__libc_memalign(alignment, size));
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
    *memory = Noted(__libc_memalign(alignment, size));
    return *memory ? 0 : 12;
}

} // extern "C"
