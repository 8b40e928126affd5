#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/FlatMap.h"
#include "engine/storage/UserFile.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/save/ReplacementJournal.h"

namespace MyScript {

/// Texts by file name.
using SaveSnapshot = Engine::FlatMap<std::string, std::string>;

/// The save folder. A file is only ever replaced in one step, so it holds the old text or the new whenever the game
/// dies. Statistics are saved on every hit, so a write is held until `Commit`, and reads see what is held.
/// `Write` and the commits never throw; the others throw `Engine::FileError`.
class SaveFiles {
public:
    using Clock = std::chrono::steady_clock;

    /// What the system refused.
    struct Failure {
        Engine::FileError Error;
        SaveFailureKind Kind = SaveFailureKind::Writing;
    };

    /// Replacing a file costs the storage far more than writing it, so a file is replaced at most this often by
    /// `Commit`. A killed game loses no more than this much of its progress.
    static constexpr std::chrono::seconds HoldInterval{1};

    /// What became of `ReplaceAll`.
    enum class Replacement {
        /// Every file holds its new text.
        Done,
        /// It failed part way, and the old text of some files could not be put back yet. Each commit tries again, and
        /// so does the next start; until it works, those files are neither read nor written.
        BeingUndone,
        /// An earlier replacement is still `BeingUndone`, or its journal cannot be read, so this one was not begun.
        /// Where it is not even known whether there is one, `ReplaceAll` throws instead.
        EarlierBeingUndone,
        /// Every file of an earlier replacement that was undone is as it was, but the rest of it cannot be removed yet,
        /// so this one was not begun.
        EarlierBeingCleared,
    };

    /// Finishes or undoes a replacement of all files that the game did not live to end, and removes what a write that
    /// it did not live to end left of the `records`, which are the files that a replacement may hold. Nothing else in
    /// the folder is touched but the files that are written.
    SaveFiles(std::filesystem::path folder, std::vector<std::string> records,
              std::function<Clock::time_point()> now = Clock::now);
    ~SaveFiles();

    /// Throws `SaveFormatError` for what cannot be a record: a file far larger than any, which is never read whole, or
    /// anything but a regular file, which is not opened to be read. A file that the system will not let us read fails,
    /// as a write can, until it has been read or written.
    std::optional<std::string> Read(const std::string& name);

    /// Reads as `Read` does, for a copy to be sent elsewhere: whether it works changes nothing of what is saved or
    /// told.
    std::optional<std::string> Peek(const std::string& name);
    void Write(const std::string& name, std::string text);

    /// Writes what is held, except the files that were replaced less than `HoldInterval` ago: they wait for a later
    /// commit. A file that cannot be written keeps its old text, and is tried again after the same interval.
    void Commit();

    /// Writes everything that is held, however recently its file was replaced.
    void CommitAll();

    /// Each failure that has not been taken before, once. Writes that fail for one reason are one failure until every
    /// write works again, that is until each file that failed has been written or read since, or is no longer wanted.
    /// A file that keeps failing is no new failure either, unless it is not written but read or moved and now fails
    /// in another way.
    std::vector<Failure> TakeNewFailures();

    /// Puts "<name>.bac" in the file's place, if there is one, unless a replacement has landed since and what it
    /// made stale is still there.
    bool RestoreBackup(const std::string& name);

    /// Renames the file to "<name>.damaged", where a player can still rescue it. A copy set aside before is never
    /// replaced: the next goes to "<name> 2.damaged", then "<name> 3.damaged" and so on. Gives the name of the copy,
    /// or nothing when there was no file.
    std::optional<std::string> SetAside(const std::string& name);
    void Delete(const std::string& name);

    /// Writes at once, and replaces all the files or none: whenever the game dies, the next start finds them all as
    /// they were or all replaced. Once they are all replaced, it is done, even if what it kept of the old files cannot
    /// be removed yet. Throws `FileError` when every file is as it was, as when it cannot be known whether an earlier
    /// replacement is unfinished. What is left of a replacement, done or undone, goes at once, or else at a later
    /// commit or start.
    Replacement ReplaceAll(const SaveSnapshot& texts);

private:
    /// When a file was last replaced, or tried to be, and when the storage was last made to keep it. While the file
    /// fails, also its last failure, and whether that has been taken.
    struct State {
        Clock::time_point Written;
        Clock::time_point Flushed;
        std::optional<Failure> LastFailure;
        bool IsTaken = false;
    };

    void WriteHeld(bool holdsRecent);
    bool TryStore(const std::string& name, const std::string& text, Clock::time_point now);
    void Store(const std::string& name, const std::string& text, Clock::time_point now);
    bool Move(const std::string& from, const std::string& to);
    bool IsThere(const std::string& name) const;
    void Drop(const std::string& name);

    /// What is left of a replacement that is being undone.
    enum class Remains {
        Nothing,
        /// Every file is as it was, but its staged texts or its journal are still there.
        Leftovers,
        /// Some files do not have their old text back yet, or it is not known which.
        OldTexts,
    };

    void EndEarlierReplacement();
    void ForgetUnclaimedStaged();
    void GoOnWithEarlierReplacement();
    Remains EarlierRemains();
    std::optional<std::vector<std::string>> ReadUnlanded();
    void ForgetLanded();
    Remains BeginUndo(std::vector<std::string> names);
    Remains GoOnUndoing(const std::vector<std::string>& names);
    bool PutBack(const std::string& name);
    std::vector<std::string> NotPutBackNames() const;
    void RequirePutBack(const std::string& name) const;
    void RequireUntouched(const std::string& name);

    /// Calls `action`, and counts a `FileError` that it throws as a failure of the file before passing it on.
    template <class Action>
    auto Attempt(const std::string& name, SaveFailureKind kind, const Action& action) -> decltype(action());
    void Fail(const std::string& name, Failure failure);
    void Recover(const std::string& name);
    bool IsFailingToWrite(const std::string& name) const;

    std::filesystem::path _folder;
    ReplacementJournal _journal;
    std::function<Clock::time_point()> _now;
    SaveSnapshot _held;
    Engine::FlatMap<std::string, State> _states;
    /// The reasons for which writes have failed since every write last worked.
    std::vector<int> _writeFailures;
    /// The names of a replacement that did not land and is being undone, until nothing is left of it.
    std::optional<std::vector<std::string>> _beingUndone;
    /// Why the journal of a replacement that did not land cannot be read, while it cannot.
    std::optional<UnreadableJournal> _unreadableJournal;
    /// Its files whose old text could not be put back yet, with the reason.
    Engine::FlatMap<std::string, int> _notPutBack;
    bool _isDiscardFailing = false;
    /// Whether what a replacement that landed kept of the old files is still there.
    bool _isLandedKept = false;
    /// When what an earlier replacement left to do was last tried.
    Clock::time_point _lastRetry;
};

} // namespace MyScript
