/*
 * Moves game records between their owners, reached through typed slots, and the files behind
 * _files. A save only hands text to _files; it is committed when the scene signals Commit, or at
 * once when made outside a frame. Loading tries the file, then its backup, then a default, and
 * repeats when the owner refuses what it is given. A type whose file could not be read or moved
 * away gets a lock, which stops its saves until it is loaded again. Saves postponed to the end of
 * the frame are flushed before a load, a snapshot or a download touches the files.
 */
#include "game/core/save/SaveSystem.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/UserFile.h"
#include "engine/text/Localization.h"
#include "game/core/events/DungeonEvents.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/save/SaveReader.h"
#include "game/core/save/SaveWriter.h"

namespace MyScript {
namespace {

// Attempts are counted up to and including this number, so a load that starts at 0 has eleven
// tries.
constexpr int LastAttempt = 10;

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const SaveDataType type : Engine::Members<SaveDataType>()) keys.push_back(SaveSystem::GetKey(type));
    return keys;
}

} // namespace

SaveSystem::SaveSystem() : _files(Engine::DataFolder::Path(), Keys()) {}

void SaveSystem::OnCreate() {
    Engine::Scene::Current().On().Commit.Connect(*this, [this] {
        // Comes before the commit, so that saves postponed during this frame go out with it.
        SavePostponed();
        // Resetting the flag here makes one event cause one full commit, after which frames go
        // back to the ordinary one.
        if (std::exchange(_isEveryFileDue, false)) {
            _files.CommitAll();
        } else {
            _files.Commit();
        }
        TellOfNewFailure();
    });

    // The language outlasts a restart as progress does, so it is held, retried and told of in the same way.
    if (Engine::Localization::HasInstance()) {
        Engine::Localization::SetKeeper(*this, [this](std::string_view file, std::string text) {
            _files.Write(std::string(file), std::move(text));
            CommitOutsideFrame();
        });
    }
}

/// What a run earned is on the storage by the time the recap or the menu shows it.
void SaveSystem::OnEnable() {
    // Only sets a flag, so saves that other listeners make before the next Commit signal are part
    // of the full commit too.
    Listen<Events::DungeonOnRecap>([this] { _isEveryFileDue = true; });
    Listen<Events::GameManagerState>([this] { _isEveryFileDue = true; });
}

// The key names the record in _files and is also handed to the reader and writer of its text, so
// changing one cuts existing saves off. The switch has no default case, which lets a compiler warn
// when a new type lacks a key.
std::string SaveSystem::GetKey(SaveDataType type) {
    switch (type) {
        case SaveDataType::Currency: return "Currency Data";
        case SaveDataType::PermanentBuff: return "Permanent Buff Data";
        case SaveDataType::Setting: return "Setting Data";
        case SaveDataType::Statistic: return "Statistic Data";
        case SaveDataType::Difficulty: return "Difficulty Data";
        case SaveDataType::CharacterExperience: return "Character Experience Data";
        case SaveDataType::Quest: return "Quest Data";
        case SaveDataType::Achievement: return "Achievement Data";
        case SaveDataType::PowerupCard: return "Powerup Card Data";
        case SaveDataType::TimedEvent: return "Timed Event Data";
        case SaveDataType::Server: return "Server Data";
    }
    return {};
}

// The same tag is given to the writer when saving and to the reader when loading, so files already
// written carry whatever it was then.
std::string SaveSystem::GetTag(SaveDataType type) {
    return fmt::format("MyScript.Save.SaveSystem+{}Data,Emberdelve", type);
}

// Turns a type known only at run time into a slot typed at compile time, by comparing it with each
// slot in the tuple. The visitor is therefore compiled for every record type, though it runs only
// for a match.
void SaveSystem::WithSlot(SaveDataType type, const auto& visit) {
    const auto visitIfMatching = [&]<class Record>(Slot<Record>& slot) {
        if (Record::DataType == type) visit(slot);
    };
    std::apply([&](auto&... slots) { (visitIfMatching(slots), ...); }, _slots);
}

void SaveSystem::Save(SaveDataType type, bool isForceSave) {
    SaveSystem& self = Instance();
    self.Hold(type, isForceSave);
    self.CommitOutsideFrame();
}

void SaveSystem::Hold(SaveDataType type, bool isForceSave) {
    WithSlot(type, [&](const auto& slot) {
        // The state is taken from the owner now, and later changes need another save.
        if (slot.Owner.IsAlive() && AllowsSave(type, isForceSave)) SaveData(slot, slot.Get());
    });
}

/// Nothing else would commit a save made between frames.
void SaveSystem::CommitOutsideFrame() {
    // Within a frame the handler of the Commit signal does this instead.
    if (Engine::Scene::Current().IsInFrame()) return;
    _files.CommitAll();
    TellOfNewFailure();
}

void SaveSystem::TellOfNewFailure() {
    for (const SaveFiles::Failure& failure : _files.TakeNewFailures())
        Events::SaveOnFailed::Trigger(failure.Error.ErrorNumber(), Engine::DataFolder::Path(), failure.Kind);
}

void SaveSystem::SaveAtFrameEnd(SaveDataType type) {
    if (!Engine::Scene::Current().IsInFrame()) return Save(type);

    SaveSystem& self = Instance();
    // Permission is checked now, because SavePostponed forces the save later. A type is queued
    // once however often it is asked for, and its record is taken from the owner only when the
    // queue is flushed.
    if (self.AllowsSave(type, false) && !Engine::Contains(self._postponed, type)) self._postponed.push_back(type);
}

/// Also comes before anything reads or replaces the files, which must not miss a change made earlier in the frame.
void SaveSystem::SavePostponed() {
    // Forced, since the request was already allowed when it was queued. A lock still stops it.
    for (const SaveDataType type : _postponed) Hold(type, true);
    _postponed.clear();
}

bool SaveSystem::AllowsSave(SaveDataType type, bool isForceSave) {
    // Applying one record makes owners save others, which would overwrite downloaded files that are still to be read.
    if (!isForceSave && (!_isSavable || _isLoading)) return false;

    // A lock holds even against a forced save. The flag in it keeps the alert to the first save
    // that is dropped.
    Lock* lock = _locks.Find(type);
    if (lock && !std::exchange(lock->HasDroppedSave, true)) {
        Engine::Log::Alert(fmt::format("\"{}\" could not be loaded, so it is not being saved", GetKey(type)));
    }
    return !lock;
}

template <class Record>
void SaveSystem::SaveData(const Slot<Record>& slot, Record record) {
    const std::string key = GetKey(Record::DataType);
    _files.Write(key, SaveWriter::FileText(key, GetTag(Record::DataType), std::move(record), slot.OtherKeys));
}

void SaveSystem::Load() {
    SaveSystem& self = Instance();
    self._isLoading = true;
    for (const SaveDataType type : Engine::Members<SaveDataType>()) Load(type);
    // Still counts as loading, so unforced saves by these listeners are dropped. Listeners of
    // SaveOnAfterLoaded can save.
    Events::SaveOnLoaded::Trigger();

    self._isLoading = false;
    self._isSavable = true;
    Events::SaveOnAfterLoaded::Trigger();
}

void SaveSystem::Load(SaveDataType type, int count) {
    // Has to come before the lock is erased. A postponed save of a locked type would otherwise be
    // let through and replace the file that could not be read.
    Instance().SavePostponed();
    Instance()._locks.Erase(type);
    Instance().WithSlot(type, [&](auto& slot) { Instance().LoadWithRetries(slot, count); });
    // A file that could not be read is told of at once, as a failed write is.
    Instance().CommitOutsideFrame();
}

template <class Record>
void SaveSystem::LoadWithRetries(Slot<Record>& slot, int count) {
    // What is set aside must stay the player's own file, and not become a default that the owner refused after it.
    for (bool hasSetAside = false; count <= LastAttempt; ++count) {
        if (count == LastAttempt) Save(Record::DataType);

        bool isDefault = false;
        try {
            const std::optional<Record> stored = LoadData(slot);
            // Noted before the owner gets the record, so that the catch below can tell a refused
            // default from a refused file.
            isDefault = !stored;
            // The owner may ask while it applies the record.
            SetStandIn(Record::DataType, isDefault && (hasSetAside || _locks.Contains(Record::DataType)));
            if (slot.Owner.IsAlive()) slot.Set(stored ? *stored : slot.Default());
            return;
        } catch (const std::exception& error) {
            // The first stored record to be refused is set aside and later ones are deleted. A
            // refused default does not use up that one chance, as the exchange then does not run.
            Discard(Record::DataType, !isDefault && !std::exchange(hasSetAside, true), error.what());
        }
    }
    // Reached when every try failed, or when count started above the last attempt. The owner was
    // then given nothing it accepted.
    SetStandIn(Record::DataType, true);
}

void SaveSystem::SetStandIn(SaveDataType type, bool isStandIn) {
    std::erase(_standIns, type);
    if (isStandIn) _standIns.push_back(type);
}

/// Absent when the default has to stand in. It is then written, unless there is a file that cannot be read.
template <class Record>
std::optional<Record> SaveSystem::LoadData(Slot<Record>& slot) {
    // Load has erased older locks, so this one was set by an earlier try of the same load. The
    // file is left alone from then on.
    if (_locks.Contains(Record::DataType)) return std::nullopt;

    const std::string key = GetKey(Record::DataType);
    const auto read = [&]() -> std::optional<Record> {
        // A missing file reads as an empty object, which has no key and so leads on to the backup.
        const std::string text = _files.Read(key).value_or("{}");
        const SaveReader file(text, key);
        // Kept before the record is looked for, so the default written below still carries the
        // file's other keys.
        slot.OtherKeys = file.OtherKeys();
        std::optional<Record> record;
        if (file.HasKey()) record = file.Read(GetTag(Record::DataType), slot.Default());
        // A file whose record is refused is set aside whole, so only one that is kept is saved without these.
        for (const std::string& dropped : file.DroppedKeys()) {
            Engine::Log::Alert(fmt::format("\"{}\" will be saved without {}", key, dropped));
        }
        return record;
    };

    try {
        if (auto record = read()) {
            Engine::Log::Info("Key Exists : {}", key);
            return record;
        }
        if (_files.RestoreBackup(key)) {
            Engine::Log::Info("Restore Backup, Key : {}", key);
            // Read afresh, because the restored backup now stands in the file's place. If it has
            // no record either, the default follows.
            if (auto record = read()) return record;
        }
        Engine::Log::Info("Backup Not Found, Key : {}", key);
        // Goes around AllowsSave, which would drop an unforced save while everything is being
        // loaded.
        SaveData(slot, slot.Default());
        CommitOutsideFrame();
    } catch (const Engine::FileError& error) {
        Engine::Log::Error("{}", error.what());
        _locks[Record::DataType] = {};
    }
    return std::nullopt;
}

void SaveSystem::Discard(SaveDataType type, bool isWorthKeeping, std::string_view problem) {
    // A locked file stays where it is, even if the owner refuses the default given in its place.
    if (_locks.Contains(type)) return;

    const std::string key = GetKey(type);
    try {
        if (!isWorthKeeping) return _files.Delete(key);
        const std::optional<std::string> copy = _files.SetAside(key);
        if (copy) return Engine::Log::Alert(fmt::format("\"{}\" was set aside as \"{}\": {}", key, *copy, problem));
        Engine::Log::Alert(fmt::format("\"{}\" was dropped: {}", key, problem));
    } catch (const Engine::FileError& error) {
        Engine::Log::Error("{}", error.what());
        // The refused file may still be there. The lock makes the next try use the default instead
        // of reading it again.
        _locks[type] = {};
    }
}

std::optional<SaveSnapshot> SaveSystem::GetDataAsDictionary() {
    // With a lock in place some owner may be running on a default, so no snapshot is given. It is
    // all or nothing further down too: one type without text makes the whole result absent.
    if (!Instance()._locks.empty()) return std::nullopt;
    Instance().SavePostponed();

    SaveSnapshot snapshot;
    try {
        for (const SaveDataType type : Engine::Members<SaveDataType>()) {
            auto text = Instance()._files.Peek(GetKey(type));
            if (!text) return std::nullopt;
            snapshot[GetKey(type)] = std::move(*text);
        }
    } catch (const std::runtime_error& error) {
        Engine::Log::Error("{}", error.what());
        return std::nullopt;
    }
    return snapshot;
}

DownloadResult SaveSystem::LoadDataFromServer(const SaveSnapshot& snapshot) {
    Instance().SavePostponed();
    SaveSnapshot records;
    try {
        for (const SaveDataType type : Engine::Members<SaveDataType>()) {
            const std::string key = GetKey(type);
            const std::string* text = snapshot.Find(key);
            if (!text) continue;
            // The record read is thrown away, as only an exception matters here. Everything is
            // checked before anything is replaced, so one bad record leaves the files as they
            // were.
            Instance().WithSlot(type, [&](auto& slot) { SaveReader(*text, key).Read(GetTag(type), slot.Default()); });
            records[key] = *text;
        }
        // Keys that belong to no type are passed over, so a snapshot may have entries and still
        // end up here.
        if (records.empty()) throw SaveFormatError("it holds no record");
    } catch (const std::runtime_error& error) {
        Engine::Log::Error("the download was not taken: {}", error.what());
        return DownloadResult::Invalid;
    }

    try {
        const SaveFiles::Replacement replacement = Instance()._files.ReplaceAll(records);
        const bool isEarlier = replacement == SaveFiles::Replacement::EarlierBeingUndone ||
                               replacement == SaveFiles::Replacement::EarlierBeingCleared;
        // Either would tell of progress that is saved as usual, or soon again, while some is not until the next start.
        if (isEarlier && !Instance()._locks.empty()) {
            Engine::Log::Alert(
                "the download was not taken: what an earlier one left is still there, and some records are not "
                "saved until the game starts again");
            return DownloadResult::EarlierUnsavedUntilRestart;
        }
        if (replacement == SaveFiles::Replacement::EarlierBeingUndone) {
            Engine::Log::Alert("the download was not taken: an earlier one is still being undone");
            return DownloadResult::EarlierBeingUndone;
        }
        if (replacement == SaveFiles::Replacement::EarlierBeingCleared) {
            Engine::Log::Alert("the download was not taken: what an earlier one left is still being removed");
            return DownloadResult::EarlierBeingCleared;
        }
        if (replacement == SaveFiles::Replacement::BeingUndone) {
            Instance().TellOfNewFailure();
            return DownloadResult::BeingUndone;
        }
        // Only the files have changed by now. The owners keep their old state until the records
        // are loaded.
        return DownloadResult::Taken;
    } catch (const Engine::FileError& error) {
        Engine::Log::Alert(fmt::format("the download was not taken: {}", error.what()));
        return DownloadResult::Unwritable;
    }
}

} // namespace MyScript
