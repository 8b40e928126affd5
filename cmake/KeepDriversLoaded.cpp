// Graphics drivers keep memory in their globals and are unloaded with the last window, which the leak checker would
// then report as ours. Sanitized programs therefore unload nothing.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
