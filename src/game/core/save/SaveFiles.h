#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/FlatMap.h"

namespace MyScript {

/// Texts by file name.
using SaveSnapshot = Engine::FlatMap<std::string, std::string>;

/// The save folder. A file is only ever replaced in one step, so it holds the old text or the new whenever the game
/// dies. Statistics are saved on every hit, so a write is held until `Commit`, and reads see what is held.
/// `Write` and `Commit` never throw; the others throw `Engine::FileError`.
class SaveFiles {
public:
    explicit SaveFiles(std::filesystem::path folder) : _folder(std::move(folder)) {}
    ~SaveFiles();

    std::optional<std::string> Read(const std::string& name) const;
    void Write(const std::string& name, std::string text);

    /// A file that cannot be written keeps its old text, and is tried again after the next write and at exit.
    void Commit();

    /// Puts "<name>.bac" in the file's place, if there is one.
    bool RestoreBackup(const std::string& name);

    /// Renames the file to "<name>.damaged", where a player can still rescue it.
    void SetAside(const std::string& name);
    void Delete(const std::string& name);

    /// Writes at once, and replaces nothing unless every text could be written.
    void ReplaceAll(const SaveSnapshot& texts);

private:
    using Clock = std::chrono::steady_clock;

    void WriteHeld();
    void Store(const std::string& name, const std::string& text);
    bool Move(const std::string& from, const std::string& to);
    void DeleteLeftovers();

    std::filesystem::path _folder;
    SaveSnapshot _held;
    Engine::FlatMap<std::string, Clock::time_point> _flushTimes;
    bool _hasNewText = false;
    bool _isFailing = false;
};

} // namespace MyScript
