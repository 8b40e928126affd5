#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/FlatMap.h"

namespace MyScript {

/// The files in the save folder that replace several others at once, so that whenever the game dies, a start finds
/// them all as they were or all replaced. A replacement names its files in a journal before it changes any, keeps the
/// old file beside each new one, and lands when its journal is renamed: before that it is undone, after it what it
/// kept is forgotten. Nothing else changes these files meanwhile, so every step can be taken again after it failed at
/// any point. Each throws `Engine::FileError`.
///
/// A journal that cannot be read is still found by its name in the folder, and the names that it holds are known from
/// the files beside them: the old file or its mark wherever the replacement has reached, and the staged text
/// wherever it has not yet. Only when the folder cannot be listed either are they unknown, and then its steps throw.
class ReplacementJournal {
public:
    /// `isOutdated` picks out the files that a replacement makes stale wherever they are: any that could stand in for
    /// a file that it replaced.
    ReplacementJournal(std::filesystem::path folder, std::function<bool(std::string_view)> isOutdated);

    /// The names of a replacement that has not landed, if there is one.
    std::optional<std::vector<std::string>> ReadUnlanded() const;

    /// Names the files in the journal of a new replacement. When this throws, nothing has changed but, at most, a
    /// journal that names some of them.
    void Begin(const std::vector<std::string>& names);

    /// Replaces the files that the journal names with these texts, keeping each old one beside its new, and lands. The
    /// storage keeps every replacement before the journal says that it has landed. When this throws, it has not
    /// landed, and `PutBack` and then `Discard` undo it.
    void Land(const Engine::FlatMap<std::string, std::string>& texts);

    /// Removes what a replacement that landed kept, and every outdated file, then its journal.
    void ForgetLanded();

    /// Gives the file back its old text, or removes it if it had none, as far as the replacement that has not landed
    /// went.
    void PutBack(const std::string& name);

    /// Once each of the files is as it was: removes what is left of the replacement that has not landed, its staged
    /// texts, and then its journal once the storage keeps every file put back.
    void Discard(const std::vector<std::string>& names);

private:
    std::optional<std::vector<std::string>> Read(std::string_view journal) const;
    std::optional<std::vector<std::string>> ReadFromFolder(std::string_view journal) const;
    void ForgetOutdated();
    void ForgetOld(const std::vector<std::string>& names);
    void KeepOld(const std::string& name);

    std::filesystem::path _folder;
    std::function<bool(std::string_view)> _isOutdated;
};

} // namespace MyScript
