#pragma once

#include <functional>
#include <optional>
#include <string>

namespace MyScript {

/// What meets a chosen storage call.
enum class StorageCallFault {
    /// The process is killed as it asks for it.
    Kill,
    /// It fails with the error given.
    Fail,
};

/// The storage calls that are counted, and of which the chosen one is met.
struct StorageCalls {
    /// Renames, unlinks and flushes of any kind: the calls that change a folder's entries or wait for the storage.
    bool Renames = true;
    bool Unlinks = true;
    bool Flushes = true;
    /// Opening a folder, to read its entries or to flush it, and reading its entries.
    bool FolderReads = false;
    /// Opening a file of this name, in any folder, unless it is empty.
    std::string Opens;
    /// Looking up what a file of this name is, in any folder, unless it is empty.
    std::string Looks;
};

struct TracedRun {
    /// Whether the action came as far as the chosen call.
    bool IsReached = false;
    /// What the action returned, or absent when it was killed or crashed.
    std::optional<int> Result;
    /// The signal that ended it when the fault did not, as when it crashed, or 0.
    int Signal = 0;
};

/// Runs `action` in a child process, and meets its `call`th storage call of those chosen, counted from 1, with
/// `fault`, and the `count - 1` after it too when they fail. Absent where the system does not let a process be traced
/// on this processor.
std::optional<TracedRun> RunWithStorageCallFault(int call, int count, StorageCallFault fault, int error,
                                                 const std::function<int()>& action, const StorageCalls& calls = {});

} // namespace MyScript
