/*
 * Checks the numbers that the stats panel shows and the damage that the manager works out from
 * them. Writes go to the registries or are sent as player events, and the tests read the result
 * from a row's text or from a returned value. Rows are found by their visible label, so a lookup
 * depends on the current language as well as on the stat.
 */
#include "game/TestGame.h"
#include "game/core/Events.h"
#include "game/core/ui/UIManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/stats/StatsManager.h"
#include "game/stats/registries/StatsModification.h"

namespace MyScript {
namespace {

/// The value beside a label, in one of the panel's two lists.
template <class Row>
std::string ValueBeside(const Node& list, std::string_view label) {
    // The first row with the label wins.
    for (const auto& row : list.ChildRefs<Row>()) {
        if (row->LocalizeText->Content() == label) return row->ValueText->Content();
    }
    // A text that no row shows, so a failed comparison tells a missing row from a wrong value.
    return "(no such row)";
}

std::string BonusRow(std::string_view label) {
    return ValueBeside<GlobalStatContainerReference>(*StatsManager::Instance().Panel.GlobalStatContainerTransform,
                                                     label);
}

std::string HeroRow(std::string_view label) {
    return ValueBeside<StatContainerReference>(*StatsManager::Instance().Panel.CharacterStatsContent, label);
}

TEST(StatsManager, GlobalBonusesAreFlatOrAShareOfTheFirstLevelAndKindBonusesOfTheCurrentOne) {
    TestGame game;
    // A reference into the manager's own data: assigning to it below changes how the next call
    // counts the flat weapon bonus.
    auto& rule = StatsManager::Instance().StatsSo.WeaponBuffBaseStatData.At(WeaponStatType::Damage).StatIncrementType;
    WeaponBuffStats::UpdatePermanentCache(WeaponStatType::Damage, 5);
    OtherBuffStats::UpdatePermanentCache(OtherBuffStatType::SwordWeaponDamage, 30);
    OtherBuffStats::UpdatePermanentCache(OtherBuffStatType::MeleeWeaponDamage, 20);
    // The sword is no axe, so this large bonus would stand out if it were counted.
    OtherBuffStats::UpdatePermanentCache(OtherBuffStatType::AxeWeaponDamage, 1000);

    const auto damageOfSword = [](bool applyGlobalStats) {
        const ItemType types[] = {ItemType::MeleeWeapon, ItemType::Sword, ItemType::Unique};
        const FullIncrementStat damage{.Value = 10, .IncrementValue = 1};
        // Gives the first level's value, what the levels added, the total and the part of it that
        // is bonus. At level 3 an increment of 1 has been added twice, so the weapon alone has 10
        // + 2 = 12.
        return StatsManager::GetWeaponDetailStatValue(damage, 3, WeaponStatType::Damage, types, applyGlobalStats);
    };
    rule = StatIncrementType::Add;
    // The flat bonus adds 5, and the sword and melee bonuses together add 50 percent of 12, which
    // is 6. That makes a bonus of 11 and a total of 23.
    EXPECT_THAT(damageOfSword(true), testing::FieldsAre(10, 2, 23, 11));
    EXPECT_THAT(damageOfSword(false), testing::FieldsAre(10, 2, 12, 0));
    rule = StatIncrementType::Multiply;
    // Now the 5 is a percentage of the first level's 10, or 0.5. With the same 6 from the kinds
    // the bonus is 6.5.
    EXPECT_THAT(damageOfSword(true), testing::FieldsAre(10, 2, 18.5f, 6.5f));
}

TEST(StatsManager, RowsFollowTheTotalsTheHeroAndTheLanguage) {
    TestGame game;
    WeaponBuffStats::UpdatePermanentCache(WeaponStatType::Damage, 12.5f);
    StatsModification::UpdateCharacterBuffCache(CharacterStatType::Armor, 50);
    CharacterStats::UpdatePermanentCache(CharacterStatType::Armor, 10);
    CharacterStats::UpdatePermanentCache(CharacterStatType::MovementSpeed, 20);
    EXPECT_EQ(BonusRow("Weapon Damage"), "12.5%");
    EXPECT_EQ(BonusRow("Attack Speed"), "0%") << "the bonus's unit, though a weapon's own speed has none";
    EXPECT_EQ(BonusRow("Armour bonuses"), "50%");
    EXPECT_EQ(BonusRow("Move Speed"), "20%");
    // The hero's list shows the finished total, 10 * 1.5 = 15, where the bonus list shows the
    // percentage alone.
    EXPECT_EQ(HeroRow("Armour"), "15");
    // The bonus of 20 does not reach this row, which waits for the player to report a speed.
    EXPECT_EQ(HeroRow("Move Speed"), "0");

    Events::PlayerOnMovementSpeedChanged::Trigger(6.0f);
    Events::PlayerOnHealthChanged::Trigger(86.0f, 120.0f);
    EXPECT_EQ(HeroRow("Move Speed"), "6");
    EXPECT_EQ(HeroRow("Max Health"), "86 / 120");

    Engine::Localization::SetCurrentLanguage(Engine::Language::Vietnamese);
    // Nothing is written after the language changes, so the row must have taken its new label by
    // itself.
    EXPECT_EQ(BonusRow("Hiệu quả cộng Giáp"), "50%");
}

TEST(StatsManager, FourTotalsBecomeTheDamageBonusesOfTheirHeroes) {
    TestGame game;
    CharacterStats::UpdatePermanentCache(CharacterStatType::Armor, 10);
    CharacterStats::UpdatePermanentCache(CharacterStatType::BlockDamageChance, 20);
    CharacterStats::UpdatePermanentCache(CharacterStatType::MaximumHealth, 30);
    WeaponBuffStats::UpdatePermanentCache(WeaponStatType::Range, 40);

    using enum CharacterType;
    // Each hero is paired with the total that feeds its damage: armour, block chance, health and
    // weapon range. The four totals differ, to help show a hero that reads another's stat.
    for (const auto& [hero, total] : {std::pair{Dwarf, 10}, {Knight, 20}, {Barbarian, 30}, {Elf, 40}}) {
        const float rate = StatsManager::GetDamageConversionRate(hero);
        // With a rate of 0 the comparison below would hold even if no damage were added.
        EXPECT_GT(rate, 0) << Engine::NameOf(hero);
        EXPECT_EQ(DungeonRealtimeData::HeroWeaponDamage(hero), rate * total) << Engine::NameOf(hero);
    }
}

} // namespace
} // namespace MyScript
