#include "game/core/save/ReplacementJournal.h"

#include <array>
#include <list>
#include <ranges>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/storage/UserFile.h"

namespace MyScript {

namespace fs = std::filesystem;

namespace {

// Which of the two names a start finds tells it to undo or to forget what the replacement holds.
constexpr std::string_view UnlandedJournal = "Unfinished Download";
constexpr std::string_view LandedJournal = "Finished Download";
constexpr std::uintmax_t LargestJournalBytes = 64 * 1024;

// Beside each file that the replacement has reached: the file as it was, or a mark that there was none.
constexpr std::string_view OldSuffix = ".old";
constexpr std::string_view AddedSuffix = ".added";
// Where a new text waits until it takes its file's place.
constexpr std::string_view StagedSuffix = ".tmp";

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

/// Absent when the system cannot say.
std::optional<bool> IsThere(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) == 0) return true;
    if (errno == ENOENT) return false;
    return std::nullopt;
}

/// The file of `names` that `entry` lies beside with one of the `suffixes`, if it is one.
std::optional<std::string> Beside(std::string_view entry, const std::vector<std::string>& names, const auto& suffixes) {
    for (const std::string_view suffix : suffixes) {
        if (!entry.ends_with(suffix)) continue;
        const std::string_view name = entry.substr(0, entry.size() - suffix.size());
        if (Engine::Contains(names, name)) return std::string(name);
    }
    return std::nullopt;
}

} // namespace

ReplacementJournal::ReplacementJournal(fs::path folder, std::vector<std::string> names,
                                       std::vector<std::string> outdated)
    : _folder(std::move(folder)), _names(std::move(names)), _outdated(std::move(outdated)) {}

std::optional<std::vector<std::string>> ReplacementJournal::ReadUnlanded() const {
    return Read(UnlandedJournal);
}

void ReplacementJournal::Begin(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // A start would take no other name from the journal, and leave that file replaced.
        if (!IsPlainName(name) || !Engine::Contains(_names, name))
            throw Engine::FileError("replace", _folder / name, EINVAL);
    }
    // Old files that outlived their journal would be put back as if this replacement had kept them.
    ForgetOld(names);
    std::string journal;
    for (const std::string& name : names) journal += name + '\n';
    Engine::WriteNewFile(_folder / UnlandedJournal, journal);
}

void ReplacementJournal::Land(const Engine::FlatMap<std::string, std::string>& texts) {
    std::list<Engine::StagedFile> staged;
    for (const auto& [name, text] : texts) staged.emplace_back(_folder / name, text);
    // The journal and the staged texts are kept by the storage before any file is replaced, and the replacements
    // before the journal says that they are all made.
    Engine::FlushFolder(_folder);
    for (const auto& [name, text] : texts) {
        KeepOld(name);
        staged.front().Commit();
        staged.pop_front();
    }
    Engine::FlushFolder(_folder);
    if (std::rename((_folder / UnlandedJournal).c_str(), (_folder / LandedJournal).c_str()) != 0)
        throw Engine::FileError("replace", _folder / UnlandedJournal, errno);
}

void ReplacementJournal::KeepOld(const std::string& name) {
    const fs::path file = _folder / name;
    if (std::rename(file.c_str(), WithSuffix(file, OldSuffix).c_str()) == 0) return;
    if (errno != ENOENT) throw Engine::FileError("set aside", file, errno);
    Engine::WriteNewFile(WithSuffix(file, AddedSuffix), {}, Engine::Flush::No);
}

void ReplacementJournal::ForgetLanded() {
    const std::optional<std::vector<std::string>> names = Read(LandedJournal);
    if (!names) return;
    // Were the journal's new name lost, a start would put the old files back, and they must still be there then.
    Engine::FlushFolder(_folder);
    ForgetOld(*names);
    // While the journal is there, a start still knows that they are stale, and it must not be lost before them.
    ForgetOutdated();
    Engine::FlushFolder(_folder);
    RemoveIfPresent(_folder / LandedJournal);
}

void ReplacementJournal::ForgetOutdated() {
    for (const std::string& entry : Engine::ListFolder(_folder)) {
        if (Beside(entry, _names, _outdated)) RemoveIfPresent(_folder / entry);
    }
}

void ReplacementJournal::ForgetOld(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        RemoveIfPresent(WithSuffix(_folder / name, OldSuffix));
        RemoveIfPresent(WithSuffix(_folder / name, AddedSuffix));
    }
}

void ReplacementJournal::PutBack(const std::string& name) {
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

void ReplacementJournal::Discard(const std::vector<std::string>& names) {
    for (const std::string& name : names) RemoveIfPresent(WithSuffix(_folder / name, StagedSuffix));
    // A journal lost before the files that it puts back would leave them replaced.
    Engine::FlushFolder(_folder);
    RemoveIfPresent(_folder / UnlandedJournal);
}

void ReplacementJournal::ForgetUnclaimedStaged(const std::vector<std::string>& claimed) {
    std::optional<Engine::FileError> failure;
    for (const std::string& entry : Engine::ListFolder(_folder)) {
        const std::optional<std::string> name = Beside(entry, _names, std::array{StagedSuffix});
        if (!name || Engine::Contains(claimed, *name)) continue;
        try {
            RemoveIfPresent(_folder / entry);
        } catch (const Engine::FileError& error) {
            if (!failure) failure = error;
        }
    }
    if (failure) throw *failure;
}

/// Absent if there is no journal.
std::optional<std::vector<std::string>> ReplacementJournal::Read(std::string_view journal) const {
    const fs::path file = _folder / journal;
    std::optional<std::string> text;
    try {
        text = Engine::ReadFile(file, LargestJournalBytes);
    } catch (const Engine::UnfitFileError& error) {
        // The game writes a journal only as a regular file, so what else has its name is none.
        if (!error.Size()) {
            Engine::Log::Error("\"{}\" is not a file, so it is left as it is", file.string());
            return std::nullopt;
        }
        return ReadFromFolder(journal, UnreadableJournal(error, true));
    } catch (const Engine::FileError& error) {
        // Only a look that finds no such file says that there is no journal.
        const std::optional<bool> isThere = IsThere(file);
        if (isThere == false) return std::nullopt;
        return ReadFromFolder(journal, UnreadableJournal(error, isThere.has_value()));
    }
    if (!text) return std::nullopt;

    std::vector<std::string> names;
    // A journal cut short by a kill ends in part of a name, which names no file that the replacement has touched.
    for (const auto line : std::views::split(*text, '\n')) {
        const std::string_view name(line.begin(), line.end());
        if (Engine::Contains(_names, name)) names.emplace_back(name);
    }
    return names;
}

/// Nothing but a replacement leaves an old file or a mark beside a file, and both go before its journal does, so those
/// in the folder belong to the journal that is there. Staged texts are taken too: one that a save left when the game
/// died is no one's, and goes with the rest.
std::optional<std::vector<std::string>> ReplacementJournal::ReadFromFolder(std::string_view journal,
                                                                           const UnreadableJournal& unreadable) const {
    Engine::Log::Error("{}, so its names are taken from the folder", unreadable.what());
    std::vector<std::string> entries;
    try {
        entries = Engine::ListFolder(_folder);
    } catch (const Engine::FileError& listing) {
        Engine::Log::Error("{}", listing.what());
        throw unreadable;
    }
    if (!Engine::Contains(entries, journal)) return std::nullopt;

    std::vector<std::string> names;
    for (const std::string_view entry : entries) {
        std::optional<std::string> name = Beside(entry, _names, std::array{OldSuffix, AddedSuffix, StagedSuffix});
        if (name && !Engine::Contains(names, *name)) names.push_back(std::move(*name));
    }
    return names;
}

} // namespace MyScript
