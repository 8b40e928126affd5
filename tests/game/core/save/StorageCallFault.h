#pragma once

#include <functional>
#include <optional>

namespace MyScript {

/// What meets a chosen call that changes a folder's entries or waits for the storage: a rename, an unlink or a flush,
/// of any kind.
enum class StorageCallFault {
    /// The process is killed as it asks for it.
    Kill,
    /// It fails with the error given.
    Fail,
};

struct TracedRun {
    /// Whether the action came as far as the chosen call.
    bool IsReached = false;
    /// What the action returned, or absent when it was killed.
    std::optional<int> Result;
};

/// Runs `action` in a child process, and meets its `call`th storage call, counted from 1, with `fault`, and the
/// `count - 1` after it too when they fail. Absent where the system does not let a process be traced on this processor.
std::optional<TracedRun> RunWithStorageCallFault(int call, int count, StorageCallFault fault, int error,
                                                 const std::function<int()>& action);

} // namespace MyScript
