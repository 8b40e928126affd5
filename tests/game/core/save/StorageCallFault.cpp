#include "game/core/save/StorageCallFault.h"

#include <array>
#include <csignal>
#include <cstddef>
#include <cstdlib>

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

/// Stops the process for its tracer at each storage call, and only there.
void StopAtStorageCalls() {
    constexpr auto Jump = [](unsigned call, unsigned char skip) {
        return sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, skip, 0);
    };
    std::array filter{
        sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        Jump(SYS_rename, 7),
        Jump(SYS_renameat, 6),
        Jump(SYS_renameat2, 5),
        Jump(SYS_unlink, 4),
        Jump(SYS_unlinkat, 3),
        Jump(SYS_fsync, 2),
        Jump(SYS_fdatasync, 1),
        sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRACE),
    };
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        _exit(127);
}

[[noreturn]] void RunTraced(const std::function<int()>& action) {
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    StopAtStorageCalls();
    raise(SIGSTOP);
    // Nothing that the test process set up to run at its exit belongs to this copy of it.
    _exit(action());
}

} // namespace

std::optional<TracedRun> RunWithStorageCallFault(int call, int count, StorageCallFault fault, int error,
                                                 const std::function<int()>& action) {
    const pid_t child = fork();
    if (child < 0) std::abort();
    if (child == 0) RunTraced(action);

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
    for (int calls = 0;;) {
        ptrace(PTRACE_CONT, child, nullptr, signal);
        waitpid(child, &status, 0);
        signal = 0;
        if (WIFEXITED(status)) {
            run.Result = WEXITSTATUS(status);
            return run;
        }
        if (WIFSIGNALED(status)) return run;
        if (status >> 8 != (SIGTRAP | (PTRACE_EVENT_SECCOMP << 8))) {
            signal = WSTOPSIG(status);
            continue;
        }

        ++calls;
        if (calls < call || calls >= call + count) continue;
        run.IsReached = true;
        if (fault == StorageCallFault::Kill) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return run;
        }
        // A call that is skipped gives what its result would be.
        user_regs_struct registers{};
        ptrace(PTRACE_GETREGS, child, nullptr, &registers);
        registers.orig_rax = static_cast<unsigned long long>(-1);
        registers.rax = static_cast<unsigned long long>(-error);
        ptrace(PTRACE_SETREGS, child, nullptr, &registers);
    }
}

#else

std::optional<TracedRun> RunWithStorageCallFault(int, int, StorageCallFault, int, const std::function<int()>&) {
    return std::nullopt;
}

#endif

} // namespace MyScript
