#include "game/core/save/SaveFiles.h"

#include "engine/base/Log.h"
#include "engine/storage/UserFile.h"
#include "game/core/save/SaveValues.h"

namespace MyScript {

namespace fs = std::filesystem;

namespace {

/// What the game kept of a record before it had a file of its own: backups, which would take a downloaded record's
/// place if that one were damaged.
std::vector<std::string> EarlierVersions() {
    return {".file", ".bac", ".sav"};
}

} // namespace

SaveFiles::SaveFiles(fs::path folder, std::vector<std::string> records, std::function<Clock::time_point()> now)
    : _folder(folder), _journal(std::move(folder), std::move(records), EarlierVersions()), _now(std::move(now)) {
    EndEarlierReplacement();
}

SaveFiles::~SaveFiles() {
    CommitAll();
}

template <class Action>
auto SaveFiles::Attempt(const std::string& name, SaveFailureKind kind, const Action& action) -> decltype(action()) {
    try {
        return action();
    } catch (const Engine::FileError& error) {
        Fail(name, {error, kind});
        throw;
    }
}

std::optional<std::string> SaveFiles::Read(const std::string& name) {
    if (const std::string* text = _held.Find(name)) return *text;
    RequireUntouched(name);
    std::optional<std::string> text = Attempt(name, SaveFailureKind::Reading, [&] { return Peek(name); });
    // Its record can be saved over it again.
    Drop(name);
    return text;
}

std::optional<std::string> SaveFiles::Peek(const std::string& name) {
    if (const std::string* text = _held.Find(name)) return *text;
    RequirePutBack(name);
    try {
        return Engine::ReadFile(_folder / name, LargestRecordBytes);
    } catch (const Engine::UnfitFileError& error) {
        // The game only ever leaves regular files of a record's size, so anything else is damage, not a refusal.
        if (const std::optional<std::uintmax_t> size = error.Size()) RequireRecordSize(*size);
        throw SaveFormatError("it is not a regular file");
    }
}

void SaveFiles::Write(const std::string& name, std::string text) {
    _held[name] = std::move(text);
}

void SaveFiles::Commit() {
    WriteHeld(true);
}

void SaveFiles::CommitAll() {
    WriteHeld(false);
}

void SaveFiles::WriteHeld(bool holdsRecent) {
    const Clock::time_point now = _now();
    if (!holdsRecent || now - _lastRetry >= HoldInterval) GoOnWithEarlierReplacement();
    const auto isDue = [&](const std::string& name) {
        const State* state = _states.Find(name);
        return !holdsRecent || !state || now - state->Written >= HoldInterval;
    };
    _held.EraseIf(
        [&](const SaveSnapshot::Entry& file) { return isDue(file.first) && TryStore(file.first, file.second, now); });
}

std::vector<SaveFiles::Failure> SaveFiles::TakeNewFailures() {
    std::vector<Failure> failures;
    for (auto& [name, state] : _states) {
        if (state.LastFailure && !std::exchange(state.IsTaken, true)) failures.push_back(*state.LastFailure);
    }
    return failures;
}

void SaveFiles::Fail(const std::string& name, Failure failure) {
    State& state = _states[name];
    const int reason = failure.Error.ErrorNumber();
    const std::optional<Failure>& last = state.LastFailure;
    const bool isWriting = failure.Kind == SaveFailureKind::Writing;
    // A file that cannot be read or moved is news on its own, since its record alone stops being saved, but a write
    // that fails for a reason already known is not: the player knows that the game cannot write.
    const bool isSame = last && last->Kind == failure.Kind && (isWriting || last->Error.ErrorNumber() == reason);
    const bool isKnown = isWriting && Engine::Contains(_writeFailures, reason);
    if (isWriting && !isSame && !isKnown) {
        _writeFailures.push_back(reason);
        Engine::Log::Alert(fmt::format("saving failed: {}", failure.Error.what()));
    }
    if (!isSame) state.IsTaken = isKnown;
    state.LastFailure = std::move(failure);
}

/// What failed of the file no longer matters. Once no write fails, the next that does is news again.
void SaveFiles::Recover(const std::string& name) {
    if (State* state = _states.Find(name)) state->LastFailure.reset();
    const bool isWriteFailing =
        std::ranges::any_of(_states, [&](const auto& file) { return IsFailingToWrite(file.first); });
    if (!isWriteFailing) _writeFailures.clear();
}

bool SaveFiles::IsFailingToWrite(const std::string& name) const {
    const State* state = _states.Find(name);
    return state && state->LastFailure && state->LastFailure->Kind == SaveFailureKind::Writing;
}

bool SaveFiles::TryStore(const std::string& name, const std::string& text, Clock::time_point now) {
    try {
        // Its old text has to come back first, or a start would put that back over this.
        RequireUntouched(name);
    } catch (const Engine::FileError&) {
        return false;
    }
    try {
        Store(name, text, now);
        Recover(name);
        return true;
    } catch (const Engine::FileError& error) {
        Fail(name, {error, SaveFailureKind::Writing});
        return false;
    }
}

void SaveFiles::Store(const std::string& name, const std::string& text, Clock::time_point now) {
    // Waiting for the storage at every replacement would make a fight stutter.
    constexpr std::chrono::seconds FlushInterval{5};

    const bool isFirst = !_states.Contains(name);
    State& state = _states[name];
    const bool isFlushDue = isFirst || now - state.Flushed >= FlushInterval;
    state.Written = now;
    Engine::ReplaceFile(_folder / name, text, isFlushDue ? Engine::Flush::Yes : Engine::Flush::No);
    if (isFlushDue) state.Flushed = now;
}

bool SaveFiles::RestoreBackup(const std::string& name) {
    // Every backup is from before the download, and would come back in place of the downloaded record.
    if (_isLandedKept) return false;
    const bool isRestored = Attempt(name, SaveFailureKind::Moving, [&] { return Move(name + ".bac", name); });
    if (isRestored) Drop(name);
    return isRestored;
}

std::optional<std::string> SaveFiles::SetAside(const std::string& name) {
    if (!Attempt(name, SaveFailureKind::Moving, [&] { return IsThere(name); })) {
        Drop(name);
        return std::nullopt;
    }
    for (int number = 1;; ++number) {
        std::string copy = number == 1 ? name + ".damaged" : fmt::format("{} {}.damaged", name, number);
        const auto move = [&] { return Engine::MoveUnlessTaken(_folder / name, _folder / copy); };
        if (!Attempt(name, SaveFailureKind::Moving, move)) continue;
        Drop(name);
        return copy;
    }
}

void SaveFiles::Delete(const std::string& name) {
    Attempt(name, SaveFailureKind::Moving, [&] {
        std::error_code error;
        fs::remove(_folder / name, error);
        if (error) throw Engine::FileError("delete", _folder / name, error.value());
    });
    Drop(name);
}

bool SaveFiles::Move(const std::string& from, const std::string& to) {
    if (!IsThere(from)) return false;
    std::error_code error;
    fs::rename(_folder / from, _folder / to, error);
    if (error) throw Engine::FileError("move", _folder / from, error.value());
    return true;
}

/// A file that cannot be looked at may still be there.
bool SaveFiles::IsThere(const std::string& name) const {
    std::error_code error;
    const bool isThere = fs::exists(_folder / name, error);
    if (error) throw Engine::FileError("find", _folder / name, error.value());
    return isThere;
}

SaveFiles::Replacement SaveFiles::ReplaceAll(const SaveSnapshot& texts) {
    // What an earlier replacement left would be taken for this one's.
    const Remains earlier = EarlierRemains();
    // No earlier replacement is told of that may not be there.
    if (_unreadableJournal && !_unreadableJournal->IsThere()) throw *_unreadableJournal;
    if (earlier == Remains::OldTexts) return Replacement::EarlierBeingUndone;
    if (earlier == Remains::Leftovers) return Replacement::EarlierBeingCleared;
    _journal.ForgetLanded();
    _isLandedKept = false;

    std::vector<std::string> names;
    for (const auto& [name, text] : texts) names.push_back(name);
    _journal.Begin(names);
    try {
        _journal.Land(texts);
    } catch (const Engine::FileError& error) {
        Engine::Log::Error("the files are put back as they were: {}", error.what());
        if (BeginUndo(names) != Remains::OldTexts) throw;
        return Replacement::BeingUndone;
    }

    // It has landed, whatever fails from here on.
    for (const std::string& name : names) Drop(name);
    ForgetLanded();
    return Replacement::Done;
}

/// Goes on with an earlier replacement that is being undone, or begins to undo one that a start could not read.
SaveFiles::Remains SaveFiles::EarlierRemains() {
    if (_beingUndone) return GoOnUndoing(NotPutBackNames());
    if (std::optional<std::vector<std::string>> names = ReadUnlanded()) return BeginUndo(std::move(*names));
    return _unreadableJournal ? Remains::OldTexts : Remains::Nothing;
}

/// Finishes what a replacement that the game did not live to end left to do.
void SaveFiles::EndEarlierReplacement() {
    ForgetLanded();
    if (std::optional<std::vector<std::string>> names = ReadUnlanded()) {
        Engine::Log::Alert("a download that did not finish is undone");
        BeginUndo(std::move(*names));
    }
    // Until the journal is read, a staged text may be its own.
    if (!_unreadableJournal) ForgetUnclaimedStaged();
}

/// A write that fails removes what it staged, so one that is left was cut short, and its file holds its old text or
/// its new. The next write would make it anew anyway.
void SaveFiles::ForgetUnclaimedStaged() {
    try {
        _journal.ForgetUnclaimedStaged(_beingUndone.value_or(std::vector<std::string>()));
    } catch (const Engine::FileError& error) {
        Engine::Log::Error("{}", error.what());
    }
}

/// Tries again what an earlier replacement could not finish.
void SaveFiles::GoOnWithEarlierReplacement() {
    _lastRetry = _now();
    if (_isLandedKept) ForgetLanded();
    if (_beingUndone || _unreadableJournal) EarlierRemains();
}

/// The names of a replacement that did not land, if there is one. Until its journal can be read, no file is read or
/// written: any of them could be one that it has to put back, and a start would then put it back over what was saved.
std::optional<std::vector<std::string>> SaveFiles::ReadUnlanded() {
    try {
        std::optional<std::vector<std::string>> names = _journal.ReadUnlanded();
        _unreadableJournal.reset();
        return names;
    } catch (const UnreadableJournal& error) {
        if (!_unreadableJournal)
            Engine::Log::Alert(fmt::format("{}, so no save file is read or written", error.what()));
        _unreadableJournal = error;
        return std::nullopt;
    }
}

/// What a replacement that landed kept goes. Until that works, each commit tries again, and so does the next start.
void SaveFiles::ForgetLanded() {
    _lastRetry = _now();
    try {
        _journal.ForgetLanded();
        _isLandedKept = false;
    } catch (const Engine::FileError& error) {
        if (!_isLandedKept) Engine::Log::Error("{}, which is tried again", error.what());
        _isLandedKept = true;
    }
}

/// Undoes a replacement of these files that did not land.
SaveFiles::Remains SaveFiles::BeginUndo(std::vector<std::string> names) {
    _beingUndone = std::move(names);
    return GoOnUndoing(*_beingUndone);
}

/// Puts back the old text of these files of the replacement being undone, as far as it can, and once every file is
/// as it was, removes the rest of the replacement. Until nothing is left of it, each commit tries again, and so does
/// the next start.
SaveFiles::Remains SaveFiles::GoOnUndoing(const std::vector<std::string>& names) {
    _lastRetry = _now();
    for (const std::string& name : names) PutBack(name);
    if (!_notPutBack.empty()) return Remains::OldTexts;
    try {
        _journal.Discard(*_beingUndone);
        _beingUndone.reset();
        _isDiscardFailing = false;
        return Remains::Nothing;
    } catch (const Engine::FileError& error) {
        if (!std::exchange(_isDiscardFailing, true)) Engine::Log::Error("{}, which is tried again", error.what());
        return Remains::Leftovers;
    }
}

bool SaveFiles::PutBack(const std::string& name) {
    try {
        _journal.PutBack(name);
        // Any other failure of the file still stands.
        if (_notPutBack.Erase(name)) Recover(name);
        return true;
    } catch (const Engine::FileError& error) {
        if (!_notPutBack.Contains(name)) Engine::Log::Alert(fmt::format("{}, which is tried again", error.what()));
        _notPutBack[name] = error.ErrorNumber();
        Fail(name, {error, SaveFailureKind::Moving});
        return false;
    }
}

std::vector<std::string> SaveFiles::NotPutBackNames() const {
    std::vector<std::string> names;
    for (const auto& [name, error] : _notPutBack) names.push_back(name);
    return names;
}

void SaveFiles::RequirePutBack(const std::string& name) const {
    if (_unreadableJournal) throw *_unreadableJournal;
    if (const int* error = _notPutBack.Find(name)) throw Engine::FileError("put back", _folder / name, *error);
}

/// As `RequirePutBack`, counting a failure of the file: one that cannot be read while the journal cannot be.
void SaveFiles::RequireUntouched(const std::string& name) {
    using enum SaveFailureKind;
    const SaveFailureKind kind = !_unreadableJournal             ? Moving
                                 : _unreadableJournal->IsThere() ? ReadingJournal
                                                                 : ReadingFolder;
    Attempt(name, kind, [&] { RequirePutBack(name); });
}

/// What was held for the file, and a failure to read or write it, no longer matter.
void SaveFiles::Drop(const std::string& name) {
    _held.Erase(name);
    Recover(name);
}

} // namespace MyScript
