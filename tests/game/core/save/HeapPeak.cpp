/*
 * Measures the peak of heap use through the allocation hooks of the address sanitizer, or just
 * runs the action where there are none. The hooks see the whole process, so a counter for each
 * thread, on only during a measurement, picks out what belongs to the action.
 */
#include "game/core/save/HeapPeak.h"

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__)
#define HAS_ALLOCATION_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HAS_ALLOCATION_HOOKS 1
#endif
#endif

namespace MyScript {

#ifdef HAS_ALLOCATION_HOOKS

extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc)(const volatile void*, std::size_t),
                                              void (*free)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* memory);
}

namespace {

struct Counter {
    bool IsOn = false;
    // Signed, because the action may free memory that was allocated before counting began.
    std::ptrdiff_t Held = 0;
    std::ptrdiff_t Peak = 0;
};

thread_local Counter counter;

void OnAllocate(const volatile void*, std::size_t size) {
    if (!counter.IsOn) return;
    counter.Held += static_cast<std::ptrdiff_t>(size);
    // Taking 100 bytes, freeing them and taking 60 leaves 60 held and a peak of 100.
    counter.Peak = std::max(counter.Peak, counter.Held);
}

void OnFree(const volatile void* memory) {
    if (counter.IsOn) counter.Held -= static_cast<std::ptrdiff_t>(__sanitizer_get_allocated_size(memory));
}

} // namespace

std::optional<std::size_t> HeapPeakDuring(const std::function<void()>& action) {
    // Static, so the hooks are installed once however often this is called.
    static const int hooks = __sanitizer_install_malloc_and_free_hooks(OnAllocate, OnFree);
    if (hooks == 0) {
        action();
        return std::nullopt;
    }

    // Ends the counting even when the action throws.
    struct Stop {
        ~Stop() { counter.IsOn = false; }
    } stop;
    counter = {.IsOn = true};
    action();
    return static_cast<std::size_t>(counter.Peak);
}

#else

std::optional<std::size_t> HeapPeakDuring(const std::function<void()>& action) {
    action();
    return std::nullopt;
}

#endif

} // namespace MyScript
