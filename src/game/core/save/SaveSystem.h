#pragma once

#include <functional>
#include <tuple>

#include "engine/scene/Component.h"
#include "game/core/save/SaveFiles.h"
#include "game/core/save/SaveRecords.h"

namespace MyScript {

/// What became of a download.
enum class DownloadResult {
    /// Every record that it holds is in its file.
    Taken,
    /// It holds no record, or one that is not valid. Nothing on this device has changed.
    Invalid,
    /// The files could not be replaced. Nothing on this device has changed.
    Unwritable,
    /// It failed part way, and the old files of some records could not be put back yet. That is tried again at every
    /// commit and at the next start; until it works, those records are neither read nor saved.
    BeingUndone,
    /// The files of an earlier download that failed part way are still being put back, so this one was not taken.
    /// Nothing on this device has changed.
    EarlierBeingUndone,
    /// Every record of an earlier download that failed part way is back as it was, but the files that it left beside
    /// them cannot be removed yet, so this one was not taken. Nothing on this device has changed, and every record is
    /// saved as usual.
    EarlierBeingCleared,
    /// An earlier download is `EarlierBeingUndone` or `EarlierBeingCleared`, so this one was not taken, and some
    /// records
    /// could not be read when they were last loaded, so they are not saved until the next load. Nothing on this device
    /// has changed.
    EarlierUnsavedUntilRestart,
};

/// Keeps all lasting progress, one record to a file. Each record has an owner, which signs up in its `OnCreate` and
/// saves after every lasting change:
///
///     SaveSystem::Own<CurrencyData>(*this);
///     SaveSystem::Save(SaveDataType::Currency);
///
/// Saving never throws, and a frame's saves reach the files once, at its end. A file that was replaced within the last
/// second waits a little longer, except when a run starts or ends and when the game closes.
/// An owner refuses a loaded record by throwing. That file is then set aside, and the owner gets the default.
class SaveSystem final : public Engine::Singleton<SaveSystem> {
public:
    SaveSystem();

    /// The owner has `Record GetSaveData()` and `void SetSaveData(const Record&)`, static or not. Where the default
    /// depends on the owner's tables, it also has `Record GetDefaultSaveData()`.
    template <class Record, class Owner>
    static void Own(Owner& owner) {
        Own<Record>(
            owner, [&owner] { return owner.GetSaveData(); },
            [&owner](const Record& record) { owner.SetSaveData(record); });
    }

    /// For operations with other names: Own<QuestData>(*this, GetQSaveData, SetQSaveData).
    template <class Record, class Owner>
    static void Own(Owner& owner, std::function<Record()> get, std::function<void(const Record&)> set) {
        auto& slot = std::get<Slot<Record>>(Instance()._slots);
        slot.Owner = owner.Id();
        slot.Get = std::move(get);
        slot.Set = std::move(set);
        if constexpr (HasOwnersDefault<Record>) slot.GetDefault = [&owner] { return owner.GetDefaultSaveData(); };
    }

    /// False until the first full load is over.
    static bool IsSavable() { return Instance()._isSavable; }

    /// Whether the owner holds a default in place of a record that was not read at the last load: its file could not
    /// be read or put back, or was set aside as damaged. Nothing of another record may be made from it. A default that
    /// was written where there was no file is the record itself.
    static bool IsStandIn(SaveDataType type) { return Engine::Contains(Instance()._standIns, type); }

    /// Whether the record's file is left as it is until the next load, neither read nor saved: it could not be read,
    /// put back, or set aside when it was damaged. Its owner holds a stand-in meanwhile.
    static bool IsLocked(SaveDataType type) { return Instance()._locks.Contains(type); }

    /// Unless it is forced, a save is dropped before the first full load and during every one.
    static void Save(SaveDataType type, bool isForceSave = false);

    template <class Record>
    static void Save(bool isForceSave = false) {
        Save(Record::DataType, isForceSave);
    }

    /// For a record that changes with every hit: however often this is called in a frame, the record is built once.
    static void SaveAtFrameEnd(SaveDataType type);

    /// Hands every record to its owner in the order of `SaveDataType`, then publishes `SaveOnLoaded`, allows saving
    /// and publishes `SaveOnAfterLoaded`.
    static void Load();

    /// Loads one record. `count` is the number of attempts that have failed already.
    static void Load(SaveDataType type, int count = 0);

    /// The record's name, which is also its file's. Empty for a number that names no record.
    static std::string GetKey(SaveDataType type);

    /// What a file puts beside the record's fields to say which record they are.
    static std::string GetTag(SaveDataType type);

    /// The text of every record's file by key, for the cloud copy. Absent if any of them cannot be read, which is the
    /// copy's failure alone: it changes nothing of what is saved or told.
    static std::optional<SaveSnapshot> GetDataAsDictionary();

    /// Writes downloaded records over the local ones, all of them or none; call `Load` straight afterwards if they
    /// were taken. Keys that name no record are ignored. Nothing is taken if there is no record, or one is not valid.
    [[nodiscard]] static DownloadResult LoadDataFromServer(const SaveSnapshot& snapshot);

private:
    template <class Record>
    struct Slot {
        Engine::ObjectId Owner;
        std::function<Record()> Get;
        std::function<void(const Record&)> Set;
        std::function<Record()> GetDefault;
        std::string OtherKeys;

        Record Default() const { return GetDefault && Owner.IsAlive() ? GetDefault() : Record{}; }
    };

    template <class... Records>
    using Slots = std::tuple<Slot<Records>...>;

    /// A record's file that the system will not let us read or move. It may hold good progress, so it is left alone.
    struct Lock {
        bool HasDroppedSave = false;
    };

    void OnCreate() override;
    void OnEnable() override;

    void WithSlot(SaveDataType type, const auto& visit);
    bool AllowsSave(SaveDataType type, bool isForceSave);
    void SavePostponed();
    void Hold(SaveDataType type, bool isForceSave);
    void CommitOutsideFrame();
    void TellOfNewFailure();

    template <class Record>
    void SaveData(const Slot<Record>& slot, Record record);

    template <class Record>
    std::optional<Record> LoadData(Slot<Record>& slot);

    template <class Record>
    void LoadWithRetries(Slot<Record>& slot, int count);

    void Discard(SaveDataType type, bool isWorthKeeping, std::string_view problem);
    void SetStandIn(SaveDataType type, bool isStandIn);

    SaveFiles _files;
    EachSaveRecord<Slots> _slots;
    Engine::FlatMap<SaveDataType, Lock> _locks;
    std::vector<SaveDataType> _standIns;
    std::vector<SaveDataType> _postponed;
    bool _isSavable = false;
    bool _isLoading = false;
    bool _isEveryFileDue = false;
};

} // namespace MyScript
