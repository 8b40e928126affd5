#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/FlatMap.h"
#include "engine/storage/UserFile.h"

namespace MyScript {

/// A journal whose names cannot be known, since neither it nor its folder can be read. The system may not even say
/// whether it is there.
class UnreadableJournal : public Engine::FileError {
public:
    UnreadableJournal(const Engine::FileError& error, bool isThere) : FileError(error), _isThere(isThere) {}

    /// False when it is not known whether there is a journal at all.
    bool IsThere() const { return _isThere; }

private:
    bool _isThere;
};

/// The files in the save folder that replace several others at once, so that whenever the game dies, a start finds
/// them all as they were or all replaced. A replacement names its files in a journal before it changes any, keeps the
/// old file beside each new one, and lands when its journal is renamed: before that it is undone, after it what it
/// kept is forgotten. Nothing else changes these files meanwhile, so every step can be taken again after it failed at
/// any point. Each throws `Engine::FileError`.
///
/// A journal that cannot be read is still found by its name in the folder, and the names that it holds are known from
/// the files beside them: the old file or its mark wherever the replacement has reached, and the staged text
/// wherever it has not yet. Only when the folder cannot be listed either are they unknown, and then its steps throw
/// `UnreadableJournal`. A journal is only ever a regular file, so anything else of its name is none, and is left alone.
/// So is everything in the folder but the files that a replacement may hold and what it puts beside them.
class ReplacementJournal {
public:
    /// A replacement holds only files of these `names`. Those beside them that end in one of the `outdated` suffixes
    /// are made stale wherever a replacement lands: any that could stand in for a file that it replaced.
    ReplacementJournal(std::filesystem::path folder, std::vector<std::string> names, std::vector<std::string> outdated);

    /// The names of a replacement that has not landed, if there is one.
    std::optional<std::vector<std::string>> ReadUnlanded() const;

    /// Names the files in the journal of a new replacement. When this throws, nothing has changed but, at most, a
    /// journal that names some of them.
    void Begin(const std::vector<std::string>& names);

    /// Replaces the files that the journal names with these texts, keeping each old one beside its new, and lands. The
    /// storage keeps every replacement before the journal says that it has landed. When this throws, it has not
    /// landed, and `PutBack` and then `Discard` undo it.
    void Land(const Engine::FlatMap<std::string, std::string>& texts);

    /// Removes what a replacement that landed kept, and every outdated file, then its journal once the storage keeps
    /// that they are gone.
    void ForgetLanded();

    /// Gives the file back its old text, or removes it if it had none, as far as the replacement that has not landed
    /// went.
    void PutBack(const std::string& name);

    /// Once each of the files is as it was: removes what is left of the replacement that has not landed, its staged
    /// texts, and then its journal once the storage keeps every file put back.
    void Discard(const std::vector<std::string>& names);

    /// Removes the staged texts that no replacement claims: every one but those of the `claimed` files. A save that the
    /// game did not live to end leaves one. Throws the first failure once it has tried them all.
    void ForgetUnclaimedStaged(const std::vector<std::string>& claimed);

private:
    std::optional<std::vector<std::string>> Read(std::string_view journal) const;
    std::optional<std::vector<std::string>> ReadFromFolder(std::string_view journal,
                                                           const UnreadableJournal& unreadable) const;
    void ForgetOutdated();
    void ForgetOld(const std::vector<std::string>& names);
    void KeepOld(const std::string& name);

    std::filesystem::path _folder;
    std::vector<std::string> _names;
    std::vector<std::string> _outdated;
};

} // namespace MyScript
