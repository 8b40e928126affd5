/*
 * Builds the rows that a new player's records start with, mostly one per enumeration member; a
 * list read from a file replaces these rows whole and is not merged with them.
 */
#include "game/core/save/SaveRecords.h"

namespace MyScript {
namespace {

/// One row for each member in ascending order, all with the same values after it.
template <class Row, class Enum>
std::vector<Row> RowPerMember(auto... values) {
    std::vector<Enum> members(Engine::Members<Enum>().begin(), Engine::Members<Enum>().end());
    std::ranges::sort(members);

    std::vector<Row> rows;
    // Values fill the fields after the member by position, and the remaining fields keep their own
    // initializers: `1.0f` for a `SoundStat` gives Value 1 and IsMute false.
    for (const Enum member : members) rows.push_back({member, values...});
    return rows;
}

} // namespace

std::vector<CurrencyData::Stat> CurrencyData::DefaultStats() {
    return RowPerMember<Stat, CurrencyType>();
}

std::vector<SettingData::GameplayStat> SettingData::DefaultGameplayStats() {
    using enum SettingGameplayType;
    // Listed by hand, so a new member has no row until it is added here.
    return {
        {FPS60, false},
        {IncreaseMovementSpeed, true},
        {UseSimpleFogOfWar, false},
        {ShowMinimapWhenCombat, true},
        {ShowEnemyHealthBar, true},
        {ContinuouslyClaimAchievementRewards, false},
        {AutoEquipItem, true},
        {ShowFPS, false},
        {ScreenShake, true},
    };
}

std::vector<SettingData::SoundStat> SettingData::DefaultSoundStats() {
    return RowPerMember<SoundStat, SettingSoundType>(1.0f);
}

std::vector<DifficultyData::UnlockStat> DifficultyData::DefaultStats() {
    auto rows = RowPerMember<UnlockStat, DifficultyType>();
    // Compares the members' numeric values, so any member numbered below `Normal` starts unlocked
    // too.
    for (UnlockStat& row : rows) row.IsUnlocked = row.DifficultyType <= DifficultyType::Normal;
    return rows;
}

std::vector<CharacterExperienceData::Stat> CharacterExperienceData::DefaultStats() {
    return RowPerMember<Stat, CharacterType>();
}

std::vector<QuestData::Stat> QuestData::DefaultStats() {
    return RowPerMember<Stat, QuestType>();
}

std::vector<AchievementData::Stat> AchievementData::DefaultStats() {
    // Level starts at 1 here, but a row read without a Level gets the field's own 0.
    return RowPerMember<Stat, AchievementType>(0.0f, 1);
}

std::vector<PowerupCardData::Stat> PowerupCardData::DefaultStats() {
    return RowPerMember<Stat, PowerupType>(0, 1);
}

} // namespace MyScript
