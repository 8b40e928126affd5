#include "game/core/save/SaveFiles.h"

#include <list>
#include <ranges>

#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/storage/UserFile.h"
#include "game/core/save/SaveValues.h"

namespace MyScript {

namespace fs = std::filesystem;

namespace {

// A replacement of all files names them in the first journal before it changes any, and gives the journal the second
// name once every file is replaced. Which of the two a start finds tells it to undo or to finish what it holds.
constexpr std::string_view UnfinishedJournal = "Unfinished Download";
constexpr std::string_view FinishedJournal = "Finished Download";
constexpr std::uintmax_t LargestJournalBytes = 64 * 1024;

// Beside each file that the replacement has reached: the file as it was, or a mark that there was none.
constexpr std::string_view OldSuffix = ".old";
constexpr std::string_view AddedSuffix = ".added";

/// A name that stays in the folder and takes one line of a journal.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\n") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return file.string() + std::string(suffix);
}

/// True if there was such a file.
bool RemoveIfPresent(const fs::path& file) {
    if (unlink(file.c_str()) == 0) return true;
    if (errno != ENOENT) throw Engine::FileError("remove", file, errno);
    return false;
}

} // namespace

SaveFiles::SaveFiles(fs::path folder, std::function<Clock::time_point()> now)
    : _folder(std::move(folder)), _now(std::move(now)) {
    FinishReplacement();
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
    Attempt(name, SaveFailureKind::Moving, [&] { RequireFinished(name); });
    std::optional<std::string> text = Attempt(name, SaveFailureKind::Reading, [&] { return Peek(name); });
    // Its record can be saved over it again.
    Drop(name);
    return text;
}

std::optional<std::string> SaveFiles::Peek(const std::string& name) {
    if (const std::string* text = _held.Find(name)) return *text;
    RequireFinished(name);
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
    if (!_unfinished.empty() && (!holdsRecent || now - _lastPutBack >= HoldInterval)) PutBack(UnfinishedNames());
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
        Attempt(name, SaveFailureKind::Moving, [&] { RequireFinished(name); });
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
    if (const auto unfinished = ReadJournal(UnfinishedJournal); unfinished && !PutBack(*unfinished))
        return Replacement::BeingUndone;

    std::vector<std::string> names;
    for (const auto& [name, text] : texts) {
        if (!IsPlainName(name)) throw Engine::FileError("replace", _folder / name, EINVAL);
        names.push_back(name);
    }
    ForgetFinished();
    ForgetOld(names);
    std::string journal;
    for (const std::string& name : names) journal += name + '\n';
    Engine::WriteNewFile(_folder / UnfinishedJournal, journal);

    try {
        ReplaceInTurn(texts);
    } catch (const Engine::FileError& error) {
        Engine::Log::Error("the files are put back as they were: {}", error.what());
        if (PutBack(names)) throw;
        return Replacement::BeingUndone;
    }

    for (const std::string& name : names) Drop(name);
    try {
        ForgetFinished();
    } catch (const Engine::FileError& error) {
        // The next start tries again.
        Engine::Log::Error("{}", error.what());
    }
    DeleteLeftovers();
    return Replacement::Done;
}

/// Up to the renaming of the journal, a start puts back what this has changed.
void SaveFiles::ReplaceInTurn(const SaveSnapshot& texts) {
    std::list<Engine::StagedFile> staged;
    for (const auto& [name, text] : texts) staged.emplace_back(_folder / name, text);
    // The journal and the staged files are kept by the storage before any file is replaced, and the replacements
    // before the journal says that they are all made.
    Engine::FlushFolder(_folder);
    for (const auto& [name, text] : texts) {
        SetOldAside(name);
        staged.front().Commit();
        staged.pop_front();
    }
    Engine::FlushFolder(_folder);
    if (std::rename((_folder / UnfinishedJournal).c_str(), (_folder / FinishedJournal).c_str()) != 0)
        throw Engine::FileError("replace", _folder / UnfinishedJournal, errno);
    Engine::FlushFolder(_folder);
}

void SaveFiles::SetOldAside(const std::string& name) {
    const fs::path file = _folder / name;
    if (std::rename(file.c_str(), WithSuffix(file, OldSuffix).c_str()) == 0) return;
    if (errno != ENOENT) throw Engine::FileError("set aside", file, errno);
    Engine::WriteNewFile(WithSuffix(file, AddedSuffix), {}, Engine::Flush::No);
}

/// Undoes the journal's replacement for these files, as far as it went. True when each of them is as it was. The
/// journal goes once nothing is left of the replacement, and until then every start tries again.
bool SaveFiles::PutBack(const std::vector<std::string>& names) {
    _lastPutBack = _now();
    bool isWhole = true;
    bool isClean = true;
    for (const std::string& name : names) {
        try {
            PutBackOld(name);
            // Any other failure of the file still stands.
            if (_unfinished.Erase(name)) Recover(name);
        } catch (const Engine::FileError& error) {
            isWhole = false;
            if (!_unfinished.Contains(name)) Engine::Log::Alert(fmt::format("{}, which is tried again", error.what()));
            _unfinished[name] = error.ErrorNumber();
            Fail(name, {error, SaveFailureKind::Moving});
        }
        try {
            RemoveIfPresent(WithSuffix(_folder / name, ".tmp"));
        } catch (const Engine::FileError& error) {
            Engine::Log::Error("{}", error.what());
            isClean = false;
        }
    }
    if (isWhole && isClean) {
        std::error_code ignored;
        fs::remove(_folder / UnfinishedJournal, ignored);
    }
    return isWhole;
}

/// Nothing else changes the file meanwhile, so this can be repeated after it failed at any step.
void SaveFiles::PutBackOld(const std::string& name) {
    const fs::path file = _folder / name;
    const fs::path old = WithSuffix(file, OldSuffix);
    const fs::path added = WithSuffix(file, AddedSuffix);
    if (std::rename(old.c_str(), file.c_str()) == 0) return;
    if (errno != ENOENT) throw Engine::FileError("put back", file, errno);

    std::error_code error;
    if (!fs::exists(added, error)) {
        if (error) throw Engine::FileError("put back", file, error.value());
        return;
    }
    RemoveIfPresent(file);
    RemoveIfPresent(added);
}

void SaveFiles::ForgetOld(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        RemoveIfPresent(WithSuffix(_folder / name, OldSuffix));
        RemoveIfPresent(WithSuffix(_folder / name, AddedSuffix));
    }
}

/// A replacement that was made: what it set aside goes, then its journal.
void SaveFiles::ForgetFinished() {
    if (const std::optional<std::vector<std::string>> names = ReadJournal(FinishedJournal)) {
        ForgetOld(*names);
        RemoveIfPresent(_folder / FinishedJournal);
    }
}

void SaveFiles::FinishReplacement() {
    try {
        ForgetFinished();
    } catch (const Engine::FileError& error) {
        Engine::Log::Error("{}", error.what());
    }
    try {
        if (const std::optional<std::vector<std::string>> names = ReadJournal(UnfinishedJournal)) {
            Engine::Log::Alert("a download that did not finish is undone");
            PutBack(*names);
        }
    } catch (const Engine::FileError& error) {
        // Nothing can be put back without it, and no download is taken while it is there.
        Engine::Log::Alert(error.what());
    }
}

/// Absent if there is no journal. Throws `FileError` if it cannot be read.
std::optional<std::vector<std::string>> SaveFiles::ReadJournal(std::string_view journal) {
    const std::optional<std::string> text = Engine::ReadFile(_folder / journal, LargestJournalBytes);
    if (!text) return std::nullopt;

    std::vector<std::string> names;
    // A journal cut short by a kill ends in part of a name, which names no file that the replacement has touched.
    for (const auto line : std::views::split(*text, '\n')) {
        const std::string_view name(line.begin(), line.end());
        if (IsPlainName(name)) names.emplace_back(name);
    }
    return names;
}

std::vector<std::string> SaveFiles::UnfinishedNames() const {
    std::vector<std::string> names;
    for (const auto& [name, error] : _unfinished) names.push_back(name);
    return names;
}

void SaveFiles::RequireFinished(const std::string& name) const {
    if (const int* error = _unfinished.Find(name)) throw Engine::FileError("put back", _folder / name, *error);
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
