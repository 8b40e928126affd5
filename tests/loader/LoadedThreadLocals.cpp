// Starts threads until one gets its block for a loaded library's thread-locals 16 bytes into a page, and keeps that
// thread alive to the leak check at exit. Left to guess, the leak checker takes the 16 bytes before such a block for
// the block's bounds, reads far outside it and fails the program.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <semaphore>
#include <thread>

#include <dlfcn.h>

namespace {

using SlotFunction = void** (*)();

constexpr std::uintptr_t PageSize = 4096;
constexpr std::uintptr_t MisreadOffset = 16;
constexpr int MaxThreads = 20000;

std::binary_semaphore Decided{0};
std::atomic<bool> Landed = false;

void TryOnce(SlotFunction threadSlot) {
    void** slot = threadSlot();
    if (reinterpret_cast<std::uintptr_t>(slot) % PageSize != MisreadOffset) {
        Decided.release();
        return;
    }
    Landed = true;
    Decided.release();
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s LIBRARY\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW);
    auto threadSlot = library ? reinterpret_cast<SlotFunction>(dlsym(library, "ThreadSlot")) : nullptr;
    if (!threadSlot) {
        std::fprintf(stderr, "Cannot load %s: %s\n", argv[1], dlerror());
        return 2;
    }
    for (int started = 1; started <= MaxThreads; ++started) {
        std::thread thread(TryOnce, threadSlot);
        Decided.acquire();
        if (Landed) {
            thread.detach();
            std::printf("Block 16 bytes into a page after %d threads\n", started);
            return 0;
        }
        thread.join();
    }
    std::fprintf(stderr, "No block landed 16 bytes into a page in %d threads\n", MaxThreads);
    return 1;
}
