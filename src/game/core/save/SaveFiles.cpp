#include "game/core/save/SaveFiles.h"

#include "engine/base/Log.h"
#include "engine/storage/UserFile.h"
#include "game/core/save/SaveValues.h"

namespace MyScript {

namespace fs = std::filesystem;

SaveFiles::SaveFiles(fs::path folder, std::function<Clock::time_point()> now)
    : _folder(folder), _journal(std::move(folder)), _now(std::move(now)) {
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
    Attempt(name, SaveFailureKind::Moving, [&] { RequirePutBack(name); });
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
        Attempt(name, SaveFailureKind::Moving, [&] { RequirePutBack(name); });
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
    const bool isRestored = Attempt(name, SaveFailureKind::Moving, [&] { return Move(name + ".bac", name); });
    if (isRestored) Drop(name);
    return isRestored;
}

std::optional<std::string> SaveFiles::SetAside(const std::string& name) {
    std::error_code error;
    if (!fs::exists(_folder / name, error)) {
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
    std::error_code error;
    if (!fs::exists(_folder / from, error)) return false;
    fs::rename(_folder / from, _folder / to, error);
    if (error) throw Engine::FileError("move", _folder / from, error.value());
    return true;
}

SaveFiles::Replacement SaveFiles::ReplaceAll(const SaveSnapshot& texts) {
    // What an earlier replacement left would be taken for this one's.
    if (!_undone) {
        if (std::optional<std::vector<std::string>> names = _journal.ReadUnlanded(); names && !BeginUndo(*names))
            return Replacement::EarlierBeingUndone;
    } else if (!Undo(NotPutBackNames())) {
        return Replacement::EarlierBeingUndone;
    }
    _journal.ForgetLanded();
    _isLandedKept = false;

    std::vector<std::string> names;
    for (const auto& [name, text] : texts) names.push_back(name);
    _journal.Begin(names);
    try {
        _journal.Land(texts);
    } catch (const Engine::FileError& error) {
        Engine::Log::Error("the files are put back as they were: {}", error.what());
        BeginUndo(names);
        if (_notPutBack.empty()) throw;
        return Replacement::BeingUndone;
    }

    // It has landed, whatever fails from here on.
    for (const std::string& name : names) Drop(name);
    ForgetLanded();
    DeleteLeftovers();
    return Replacement::Done;
}

/// Finishes what a replacement that the game did not live to end left to do.
void SaveFiles::EndEarlierReplacement() {
    ForgetLanded();
    try {
        if (std::optional<std::vector<std::string>> names = _journal.ReadUnlanded()) {
            Engine::Log::Alert("a download that did not finish is undone");
            BeginUndo(std::move(*names));
        }
    } catch (const Engine::FileError& error) {
        // Nothing can be put back without it, and no download is taken while it is there.
        Engine::Log::Alert(error.what());
    }
}

/// Tries again what an earlier replacement could not finish.
void SaveFiles::GoOnWithEarlierReplacement() {
    if (_isLandedKept) ForgetLanded();
    if (_undone) Undo(NotPutBackNames());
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

/// Undoes a replacement of these files that did not land. True once nothing is left of it.
bool SaveFiles::BeginUndo(std::vector<std::string> names) {
    _undone = std::move(names);
    return Undo(*_undone);
}

/// Puts back the old text of these files of the replacement being undone, as far as it can, and once every file is
/// as it was, removes the rest of the replacement. True once nothing is left of it. Until then, each commit tries
/// again, and so does the next start.
bool SaveFiles::Undo(const std::vector<std::string>& names) {
    _lastRetry = _now();
    for (const std::string& name : names) PutBack(name);
    if (!_notPutBack.empty()) return false;
    try {
        _journal.Discard(*_undone);
        _undone.reset();
        _isDiscardFailing = false;
        return true;
    } catch (const Engine::FileError& error) {
        if (!std::exchange(_isDiscardFailing, true)) Engine::Log::Error("{}, which is tried again", error.what());
        return false;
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
    if (const int* error = _notPutBack.Find(name)) throw Engine::FileError("put back", _folder / name, *error);
}

/// What was held for the file, and a failure to read or write it, no longer matter.
void SaveFiles::Drop(const std::string& name) {
    _held.Erase(name);
    Recover(name);
}

/// A backup from before a download must not come back in place of the downloaded record.
void SaveFiles::DeleteLeftovers() {
    std::error_code ignored;
    for (const fs::path& file : fs::directory_iterator(_folder, ignored)) {
        const std::string name = file.filename();
        if (name.ends_with(".file") || name.ends_with(".bac") || name.ends_with(".sav")) fs::remove(file, ignored);
    }
}

} // namespace MyScript
