#pragma once

#include <csignal>

#include <sys/resource.h>

namespace Engine {

/// While it lives, no file that this process writes grows past `bytes`: a write beyond fails part-way, with EFBIG, as
/// on a disk that fills up. Only root could make a full disk for a test, and files are never written through a link,
/// so a link to a full device will not do.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : _signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_old);
        const rlimit limit{.rlim_cur = bytes, .rlim_max = _old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    // The signal would end the process where the write should only fail.
    void (*_signal)(int);
    rlimit _old{};
};

} // namespace Engine
