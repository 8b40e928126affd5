#include "game/core/save/SaveFiles.h"

#include <list>

#include "engine/base/Log.h"
#include "engine/storage/UserFile.h"
#include "game/core/save/SaveValues.h"

namespace MyScript {

namespace fs = std::filesystem;

SaveFiles::~SaveFiles() {
    CommitAll();
}

std::optional<std::string> SaveFiles::Read(const std::string& name) {
    if (const std::string* text = _held.Find(name)) return *text;
    try {
        std::optional<std::string> text = Engine::ReadFile(_folder / name, LargestRecordBytes);
        // Its record can be saved over it again.
        Drop(name);
        return text;
    } catch (const Engine::UnfitFileError& error) {
        // The game only ever leaves regular files of a record's size, so anything else is damage, not a refusal.
        if (const std::optional<std::uintmax_t> size = error.Size()) RequireRecordSize(*size);
        throw SaveFormatError("it is not a regular file");
    } catch (const Engine::FileError& error) {
        Fail(name, {error, true});
        throw;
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
    if (_held.empty()) return;

    const Clock::time_point now = _now();
    const auto isDue = [&](const std::string& name) {
        const Times* times = _times.Find(name);
        return !holdsRecent || !times || now - times->Written >= HoldInterval;
    };
    const bool wasFailing = IsFailing();
    std::optional<Engine::FileError> failure;
    _held.EraseIf([&](const SaveSnapshot::Entry& file) {
        if (!isDue(file.first)) return false;
        std::optional<Engine::FileError> error = TryStore(file.first, file.second, now);
        const bool isStored = !error;
        if (!failure) failure = std::move(error);
        return isStored;
    });
    if (!failure || wasFailing) return;
    Engine::Log::Alert(fmt::format("saving failed: {}", failure->what()));
    _newFailure = Failure{*std::move(failure)};
}

/// A file that keeps failing must not be taken for a new failure because the others were written meanwhile.
bool SaveFiles::IsFailing() const {
    return std::ranges::any_of(_times, [](const auto& file) { return file.second.HasFailed; });
}

/// The failure is new unless another file is failing already.
void SaveFiles::Fail(const std::string& name, Failure failure) {
    if (!IsFailing()) _newFailure = std::move(failure);
    _times[name].HasFailed = true;
}

std::optional<Engine::FileError> SaveFiles::TryStore(const std::string& name, const std::string& text,
                                                     Clock::time_point now) {
    try {
        Store(name, text, now);
        _times[name].HasFailed = false;
        return std::nullopt;
    } catch (const Engine::FileError& error) {
        _times[name].HasFailed = true;
        return error;
    }
}

void SaveFiles::Store(const std::string& name, const std::string& text, Clock::time_point now) {
    // Waiting for the storage at every replacement would make a fight stutter.
    constexpr std::chrono::seconds FlushInterval{5};

    const bool isFirst = !_times.Contains(name);
    Times& times = _times[name];
    const bool isFlushDue = isFirst || now - times.Flushed >= FlushInterval;
    times.Written = now;
    Engine::ReplaceFile(_folder / name, text, isFlushDue ? Engine::Flush::Yes : Engine::Flush::No);
    if (isFlushDue) times.Flushed = now;
}

bool SaveFiles::RestoreBackup(const std::string& name) {
    const bool isRestored = Move(name + ".bac", name);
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
        if (!Engine::MoveUnlessTaken(_folder / name, _folder / copy)) continue;
        Drop(name);
        return copy;
    }
}

void SaveFiles::Delete(const std::string& name) {
    std::error_code error;
    fs::remove(_folder / name, error);
    if (error) throw Engine::FileError("delete", _folder / name, error.value());
    Drop(name);
}

bool SaveFiles::Move(const std::string& from, const std::string& to) {
    std::error_code error;
    if (!fs::exists(_folder / from, error)) return false;
    fs::rename(_folder / from, _folder / to, error);
    if (error) throw Engine::FileError("move", _folder / from, error.value());
    return true;
}

void SaveFiles::ReplaceAll(const SaveSnapshot& texts) {
    std::list<Engine::StagedFile> staged;
    for (const auto& [name, text] : texts) staged.emplace_back(_folder / name, text);

    for (const auto& [name, text] : texts) {
        staged.front().Commit();
        staged.pop_front();
        Drop(name);
    }
    DeleteLeftovers();
}

/// What was held for the file, and a failure to read or write it, no longer matter.
void SaveFiles::Drop(const std::string& name) {
    _held.Erase(name);
    if (Times* times = _times.Find(name)) times->HasFailed = false;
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
