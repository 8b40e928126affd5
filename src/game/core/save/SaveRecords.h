#pragma once

#include <string>
#include <vector>

#include "game/config/Vocabulary.h"
#include "game/core/save/SaveValues.h"

// What is kept between runs. `Fields` names a record's fields in the order of its file, for reading and writing alike.
// A new record holds what a new player starts with; to build one row by row, say so: QuestData{.Stats = {}}.
// A loaded row may name an enumeration member that does not exist, and its owner skips such a row.
// Records and rows compare field by field, so that what a written file reads back to can be checked.

namespace MyScript {

NAMED_ENUM(SaveDataType, Currency = 0, PermanentBuff = 5, Setting = 10, Statistic = 15, Difficulty = 20,
           CharacterExperience = 25, Quest = 35, Achievement = 40, PowerupCard = 45, TimedEvent = 50, Server = 55);

struct CurrencyData {
    static constexpr SaveDataType DataType = SaveDataType::Currency;

    struct Stat {
        enum CurrencyType CurrencyType {};
        float Amount = 0.0f;

        bool operator==(const Stat&) const = default;
        void Fields(auto& field) {
            field("CurrencyType", CurrencyType);
            field("Amount", Amount);
        }
    };

    std::vector<Stat> Stats = DefaultStats();

    static std::vector<Stat> DefaultStats();
    bool operator==(const CurrencyData&) const = default;
    void Fields(auto& field) { field("Stats", Stats); }
};

/// Its owner's default has every configured buff at level 0.
struct PermanentBuffData {
    static constexpr SaveDataType DataType = SaveDataType::PermanentBuff;

    template <class Kind>
    struct Stat {
        Kind StatType{};
        int Level = 0;

        bool operator==(const Stat&) const = default;
        void Fields(auto& field) {
            field("StatType", StatType);
            field("Level", Level);
        }
    };

    using WeaponStat = Stat<WeaponStatType>;
    using OtherBuffStat = Stat<OtherBuffStatType>;
    using CharacterStat = Stat<CharacterStatType>;

    std::vector<WeaponStat> WeaponStats;
    std::vector<OtherBuffStat> OtherStats;
    std::vector<CharacterStat> CharacterStats;

    bool operator==(const PermanentBuffData&) const = default;
    void Fields(auto& field) {
        field("WeaponStats", WeaponStats);
        field("OtherStats", OtherStats);
        field("CharacterStats", CharacterStats);
    }
};

/// Its owner's default adds each HUD element's present position and scale, and the present version.
struct SettingData {
    static constexpr SaveDataType DataType = SaveDataType::Setting;

    struct GameplayStat {
        SettingGameplayType Type{};
        bool Value = false;

        bool operator==(const GameplayStat&) const = default;
        void Fields(auto& field) {
            field("Type", Type);
            field("Value", Value);
        }
    };

    struct SoundStat {
        SettingSoundType Type{};
        float Value = 0.0f;
        bool IsMute = false;

        bool operator==(const SoundStat&) const = default;
        void Fields(auto& field) {
            field("Type", Type);
            field("Value", Value);
            field("IsMute", IsMute);
        }
    };

    struct UIPosition {
        HudElementType UIType{};
        SavedVector2 Position;

        bool operator==(const UIPosition&) const = default;
        void Fields(auto& field) {
            field("UIType", UIType);
            field("Position", Position);
        }
    };

    struct UIScale {
        HudElementType UIType{};
        SavedVector3 Scale;

        bool operator==(const UIScale&) const = default;
        void Fields(auto& field) {
            field("UIType", UIType);
            field("Scale", Scale);
        }
    };

    std::vector<GameplayStat> GameplayStats = DefaultGameplayStats();
    std::vector<SoundStat> SoundStats = DefaultSoundStats();
    std::vector<UIPosition> UIPositions;
    std::vector<UIScale> UIScales;
    int GameVersion = 0;

    static std::vector<GameplayStat> DefaultGameplayStats();
    static std::vector<SoundStat> DefaultSoundStats();

    bool operator==(const SettingData&) const = default;
    void Fields(auto& field) {
        field("GameplayStats", GameplayStats);
        field("SoundStats", SoundStats);
        field("UIPositions", UIPositions);
        field("UIScales", UIScales);
        field("GameVersion", GameVersion);
    }
};

/// Its owner's default has every configured statistic at its default value.
struct StatisticData {
    static constexpr SaveDataType DataType = SaveDataType::Statistic;

    struct Stat {
        StatisticType Type{};
        float Value = 0.0f;

        bool operator==(const Stat&) const = default;
        void Fields(auto& field) {
            field("Type", Type);
            field("Value", Value);
        }
    };

    std::vector<Stat> Stats;

    bool operator==(const StatisticData&) const = default;
    void Fields(auto& field) { field("Stats", Stats); }
};

struct DifficultyData {
    static constexpr SaveDataType DataType = SaveDataType::Difficulty;

    struct UnlockStat {
        enum DifficultyType DifficultyType {};
        bool IsUnlocked = false;

        bool operator==(const UnlockStat&) const = default;
        void Fields(auto& field) {
            field("DifficultyType", DifficultyType);
            field("IsUnlocked", IsUnlocked);
        }
    };

    std::vector<UnlockStat> UnlockStats = DefaultStats();

    static std::vector<UnlockStat> DefaultStats();
    bool operator==(const DifficultyData&) const = default;
    void Fields(auto& field) { field("UnlockStats", UnlockStats); }
};

struct CharacterExperienceData {
    static constexpr SaveDataType DataType = SaveDataType::CharacterExperience;

    struct Stat {
        CharacterType Type{};

        /// The hero's total experience.
        int Value = 0;

        bool operator==(const Stat&) const = default;
        void Fields(auto& field) {
            field("Type", Type);
            field("Value", Value);
        }
    };

    std::vector<Stat> Stats = DefaultStats();

    static std::vector<Stat> DefaultStats();
    bool operator==(const CharacterExperienceData&) const = default;
    void Fields(auto& field) { field("Stats", Stats); }
};

struct QuestData {
    static constexpr SaveDataType DataType = SaveDataType::Quest;

    struct Stat {
        QuestType Type{};
        float Value = 0.0f;
        bool IsClaimed = false;

        bool operator==(const Stat&) const = default;
        void Fields(auto& field) {
            field("Type", Type);
            field("Value", Value);
            field("IsClaimed", IsClaimed);
        }
    };

    std::vector<Stat> Stats = DefaultStats();

    static std::vector<Stat> DefaultStats();
    bool operator==(const QuestData&) const = default;
    void Fields(auto& field) { field("Stats", Stats); }
};

struct AchievementData {
    static constexpr SaveDataType DataType = SaveDataType::Achievement;

    struct Stat {
        AchievementType Type{};
        float Value = 0.0f;
        int Level = 0;

        bool operator==(const Stat&) const = default;
        void Fields(auto& field) {
            field("Type", Type);
            field("Value", Value);
            field("Level", Level);
        }
    };

    std::vector<Stat> Stats = DefaultStats();

    static std::vector<Stat> DefaultStats();
    bool operator==(const AchievementData&) const = default;
    void Fields(auto& field) { field("Stats", Stats); }
};

struct PowerupCardData {
    static constexpr SaveDataType DataType = SaveDataType::PowerupCard;

    struct Stat {
        PowerupType Type{};
        int Quantity = 0;
        int Level = 0;
        bool IsActive = false;

        bool operator==(const Stat&) const = default;
        void Fields(auto& field) {
            field("Type", Type);
            field("Quantity", Quantity);
            field("Level", Level);
            field("IsActive", IsActive);
        }
    };

    int CardQuantityLevel = 1;
    std::vector<Stat> Stats = DefaultStats();

    static std::vector<Stat> DefaultStats();

    bool operator==(const PowerupCardData&) const = default;
    void Fields(auto& field) {
        field("CardQuantityLevel", CardQuantityLevel);
        field("Stats", Stats);
    }
};

struct TimedEventData {
    static constexpr SaveDataType DataType = SaveDataType::TimedEvent;

    Engine::LocalTime LastDailyResetTime = EarliestTime;

    bool operator==(const TimedEventData&) const = default;
    void Fields(auto& field) { field("LastDailyResetTime", LastDailyResetTime); }
};

struct ServerData {
    static constexpr SaveDataType DataType = SaveDataType::Server;

    struct LeaderboardEntryStats {
        /// A file may have `null` in place of an entry, which stands for the default one.
        static constexpr bool MayBeNull = true;

        int Rank = 0;
        std::string PlayerName;

        /// The best floor of the endless mode.
        int Score = 0;
        Engine::LocalTime LastLeaderboardUpdateTime = EarliestTime;

        bool operator==(const LeaderboardEntryStats&) const = default;
        void Fields(auto& field) {
            field("Rank", Rank);
            field("PlayerName", PlayerName);
            field("Score", Score);
            field("LastLeaderboardUpdateTime", LastLeaderboardUpdateTime);
        }
    };

    /// The player's ids with the cloud copy and with the leaderboard.
    std::string CloudID;
    std::string BackEndID;

    std::string PlayerName;

    /// The player's own entry, and the entries last fetched.
    LeaderboardEntryStats EndlessGameModeEntry;
    std::vector<LeaderboardEntryStats> EndlessGameModeEntries;

    bool operator==(const ServerData&) const = default;
    void Fields(auto& field) {
        field("FirebaseID", CloudID);
        field("VessaID", BackEndID);
        field("PlayerName", PlayerName);
        field("EndlessGameModeEntry", EndlessGameModeEntry);
        field("EndlessGameModeEntries", EndlessGameModeEntries);
    }
};

/// Every record, in the order of `SaveDataType`, as the arguments of a template.
template <template <class...> class List>
using EachSaveRecord =
    List<CurrencyData, PermanentBuffData, SettingData, StatisticData, DifficultyData, CharacterExperienceData,
         QuestData, AchievementData, PowerupCardData, TimedEventData, ServerData>;

/// Whether only the record's owner knows all that a new player starts with.
template <class Record>
inline constexpr bool HasOwnersDefault = std::is_same_v<Record, PermanentBuffData> ||
                                         std::is_same_v<Record, SettingData> || std::is_same_v<Record, StatisticData>;

} // namespace MyScript
