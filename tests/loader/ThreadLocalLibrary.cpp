// A library with one thread-local pointer. Loaded at run time, it gets a block of its own on the heap in each thread,
// the way a graphics driver's compiler does.
extern "C" void** ThreadSlot() {
    static thread_local void* slot = nullptr;
    return &slot;
}
