#include "game/core/save/SaveFiles.h"

#include <list>

#include "engine/base/Log.h"
#include "engine/storage/UserFile.h"

namespace MyScript {

namespace fs = std::filesystem;

SaveFiles::~SaveFiles() {
    WriteHeld();
}

std::optional<std::string> SaveFiles::Read(const std::string& name) const {
    if (const std::string* text = _held.Find(name)) return *text;
    return Engine::ReadFile(_folder / name);
}

void SaveFiles::Write(const std::string& name, std::string text) {
    _held[name] = std::move(text);
    _hasNewText = true;
}

void SaveFiles::Commit() {
    if (std::exchange(_hasNewText, false)) WriteHeld();
}

void SaveFiles::WriteHeld() {
    for (auto& [name, text] : std::exchange(_held, {})) {
        try {
            Store(name, text);
        } catch (const Engine::FileError& error) {
            if (!std::exchange(_isFailing, true)) Engine::Log::Alert(fmt::format("saving failed: {}", error.what()));
            _held[name] = std::move(text);
        }
    }
    _isFailing = !_held.empty();
}

void SaveFiles::Store(const std::string& name, const std::string& text) {
    // Waiting for the storage on every hit would make a fight stutter.
    constexpr std::chrono::seconds FlushInterval{5};

    const Clock::time_point now = Clock::now();
    const Clock::time_point* flushed = _flushTimes.Find(name);
    const bool isDue = !flushed || now - *flushed >= FlushInterval;
    Engine::ReplaceFile(_folder / name, text, isDue ? Engine::Flush::Yes : Engine::Flush::No);
    if (isDue) _flushTimes[name] = now;
}

bool SaveFiles::RestoreBackup(const std::string& name) {
    const bool isRestored = Move(name + ".bac", name);
    if (isRestored) _held.Erase(name);
    return isRestored;
}

void SaveFiles::SetAside(const std::string& name) {
    Move(name, name + ".damaged");
    _held.Erase(name);
}

void SaveFiles::Delete(const std::string& name) {
    std::error_code error;
    fs::remove(_folder / name, error);
    if (error) throw Engine::FileError("delete", _folder / name, error.value());
    _held.Erase(name);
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
        _held.Erase(name);
    }
    DeleteLeftovers();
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
