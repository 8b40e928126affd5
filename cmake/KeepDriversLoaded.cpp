// Graphics drivers keep memory in their globals and are unloaded with the last window, which the leak checker would
// then report as ours. Sanitized programs therefore unload nothing.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// On a desktop, SDL talks to the message bus, whose library keeps what it allocates for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
