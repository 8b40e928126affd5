#pragma once

#include <functional>
#include <optional>

namespace MyScript {

/// What meets a chosen change to a folder's entries: a rename or an unlink, of any kind.
enum class FolderChangeFault {
    /// The process is killed as it asks for it.
    Kill,
    /// It fails with the error given.
    Fail,
};

struct TracedRun {
    /// Whether the action came as far as the chosen change.
    bool IsReached = false;
    /// What the action returned, or absent when it was killed.
    std::optional<int> Result;
};

/// Runs `action` in a child process, and meets its `change`th folder change, counted from 1, with `fault`, and the
/// `count - 1` after it too when they fail. Absent where the system does not let a process be traced on this processor.
std::optional<TracedRun> RunWithFolderChangeFault(int change, int count, FolderChangeFault fault, int error,
                                                  const std::function<int()>& action);

} // namespace MyScript
