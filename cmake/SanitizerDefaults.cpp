// Graphics drivers keep memory in their globals and are unloaded with the last window, which the leak checker would
// then report as ours. Sanitized programs therefore unload nothing.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// On a desktop, SDL talks to the message bus, whose library keeps what it allocates for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// A library loaded at run time, such as the software GL driver's shader compiler, gets a heap block per thread for its
// thread-locals. When tracking those blocks, this compiler's sanitizer runtime takes the 16 bytes before a block that
// starts 16 bytes into a page for the block's bounds. Those bytes belong to another allocation, so the leak check
// reads a bogus range and fails the program after every test has passed, in whichever builds the heap happens to
// line up. Untracked, the blocks lose nothing: the leak checker counts what the loader allocates as reachable and
// reads it, so what a library keeps in its thread-locals is still found, and real leaks are still reported.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
