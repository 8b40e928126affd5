#include "game/core/save/StorageCallFault.h"

#include <climits>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

namespace MyScript {

#if defined(__x86_64__)

namespace {

std::vector<unsigned> TrappedCalls(const StorageCalls& calls) {
    std::vector<unsigned> trapped;
    if (calls.Renames) trapped.insert(trapped.end(), {SYS_rename, SYS_renameat, SYS_renameat2});
    if (calls.Unlinks) trapped.insert(trapped.end(), {SYS_unlink, SYS_unlinkat});
    if (calls.Flushes) trapped.insert(trapped.end(), {SYS_fsync, SYS_fdatasync});
    if (calls.FolderReads) trapped.push_back(SYS_getdents64);
    if (calls.FolderReads || !calls.Opens.empty()) trapped.push_back(SYS_openat);
    if (!calls.Looks.empty()) trapped.insert(trapped.end(), {SYS_stat, SYS_lstat, SYS_newfstatat, SYS_statx});
    return trapped;
}

/// Stops the process for its tracer at each of these calls, and only there.
void StopAtCalls(const std::vector<unsigned>& trapped) {
    std::vector<sock_filter> filter{
        sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    // Each match jumps over the matches after it and the return that allows the call.
    for (std::size_t index = 0; index < trapped.size(); ++index) {
        const auto skip = static_cast<unsigned char>(trapped.size() - index);
        filter.push_back(sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, trapped[index], skip, 0));
    }
    filter.push_back(sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    filter.push_back(sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRACE));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        _exit(127);
}

[[noreturn]] void RunTraced(const std::function<int()>& action, const std::vector<unsigned>& trapped) {
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    StopAtCalls(trapped);
    raise(SIGSTOP);
    // Nothing that the test process set up to run at its exit belongs to this copy of it, nor does a handler of its
    // tests catch what escapes the action: that ends the copy as it would end the game.
    try {
        _exit(action());
    } catch (...) {
        std::terminate();
    }
}

/// The text that the stopped child keeps at `address`, up to its end or a path's length.
std::string TextOf(pid_t child, unsigned long long address) {
    std::string text;
    for (;;) {
        errno = 0;
        const long word = ptrace(PTRACE_PEEKDATA, child, address + text.size(), nullptr);
        if (errno != 0) return text;
        for (std::size_t byte = 0; byte < sizeof(word); ++byte) {
            const char character = static_cast<char>((static_cast<unsigned long>(word) >> (8 * byte)) & 0xff);
            if (character == '\0' || text.size() >= PATH_MAX) return text;
            text += character;
        }
    }
}

bool IsNamed(pid_t child, unsigned long long path, const std::string& name) {
    return !name.empty() && std::filesystem::path(TextOf(child, path)).filename() == name;
}

/// An open is trapped for both kinds of call that it may be, and counts only as one that was chosen. A look counts only
/// for its name.
bool IsChosen(pid_t child, const user_regs_struct& registers, const StorageCalls& calls) {
    switch (registers.orig_rax) {
        case SYS_openat:
            if ((registers.rdx & O_DIRECTORY) != 0) return calls.FolderReads;
            return IsNamed(child, registers.rsi, calls.Opens);
        case SYS_stat:
        case SYS_lstat: return IsNamed(child, registers.rdi, calls.Looks);
        case SYS_newfstatat:
        case SYS_statx: return IsNamed(child, registers.rsi, calls.Looks);
        default: return true;
    }
}

} // namespace

std::optional<TracedRun> RunWithStorageCallFault(int call, int count, StorageCallFault fault, int error,
                                                 const std::function<int()>& action, const StorageCalls& calls) {
    const std::vector<unsigned> trapped = TrappedCalls(calls);
    const pid_t child = fork();
    if (child < 0) std::abort();
    if (child == 0) RunTraced(action, trapped);

    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSTOPPED(status) ||
        ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESECCOMP | PTRACE_O_EXITKILL) != 0) {
        // The system does not let a process be traced here.
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return std::nullopt;
    }

    TracedRun run;
    int signal = 0;
    for (int counted = 0;;) {
        ptrace(PTRACE_CONT, child, nullptr, signal);
        waitpid(child, &status, 0);
        signal = 0;
        if (WIFEXITED(status)) {
            run.Result = WEXITSTATUS(status);
            return run;
        }
        if (WIFSIGNALED(status)) {
            run.Signal = WTERMSIG(status);
            return run;
        }
        if (status >> 8 != (SIGTRAP | (PTRACE_EVENT_SECCOMP << 8))) {
            signal = WSTOPSIG(status);
            continue;
        }

        user_regs_struct registers{};
        ptrace(PTRACE_GETREGS, child, nullptr, &registers);
        if (!IsChosen(child, registers, calls)) continue;
        ++counted;
        if (counted < call || counted >= call + count) continue;
        run.IsReached = true;
        if (fault == StorageCallFault::Kill) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return run;
        }
        // A call that is skipped gives what its result would be.
        registers.orig_rax = static_cast<unsigned long long>(-1);
        registers.rax = static_cast<unsigned long long>(-error);
        ptrace(PTRACE_SETREGS, child, nullptr, &registers);
    }
}

#else

std::optional<TracedRun> RunWithStorageCallFault(int, int, StorageCallFault, int, const std::function<int()>&,
                                                 const StorageCalls&) {
    return std::nullopt;
}

#endif

} // namespace MyScript
