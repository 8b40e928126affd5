/*
 * Checks how experience turns into levels, both for a single run and for the hero who outlives it.
 * The tests change the managers' curve or tables in place, feed in experience or levels through
 * events or direct calls, and compare the resulting numbers. Levels gained during a run also feed
 * the hero's own total, and the hero's level in turn gives weapon values and powerups to the next
 * run.
 */
#include "game/core/save/SaveRecords.h"
#include "game/progression/ProgressionGame.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/progression/experience/ExperienceManager.h"
#include "game/progression/powerups/PowerupManager.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {
namespace {

using Progression = CharacterProgressionManager;
using testing::ElementsAre;

constexpr CharacterType Knight = ProgressionGame::Hero;
const Engine::Curve Straight({{0.0f, 0.0f}, {1.0f, 1.0f}});

// Writes each experience event down as a word and its numbers in order of arrival, so a test can
// compare the order as well as the values.
class ExperienceLog final : public Engine::Component {
public:
    std::vector<std::string> Lines;

private:
    void OnEnable() override {
        using namespace Events;
        Listen<PlayerExperienceTotalExperienceChanged>([this](auto& e) { Note("total", e.TotalExperience); });
        Listen<PlayerExperienceOnLevelUp>([this](auto& e) { Note("up", e.Level, e.Quantity); });
        Listen<PlayerExperienceLevelChanged>([this](auto& e) { Note("level", e.PreviousLevel, e.Level); });
        Listen<PlayerExperienceCurrentExperienceChanged>([this](auto& e) { Note("current", e.CurrentExperience); });
    }

    void Note(std::string line, auto... numbers) {
        ((line += fmt::format(" {}", numbers)), ...);
        Lines.push_back(line);
    }
};

/// Level n needs 50 n, up to 500.
ExperienceManager& RunWithStraightCurve() {
    ExperienceManager& run = ExperienceManager::Instance();
    run.LevelUpCurve = Straight;
    run.MaxLevel = 10;
    run.MaxLevelExperience = 500;
    return run;
}

TEST(LevelCurve, RoundsHalvesToEvenAndIsFlatFromItsLastLevel) {
    // With two levels, level 1 lies halfway along the curve: 62.5 goes down to 62 and 63.5 up to
    // 64, both even. Level 900 reads the same 125 as level 2.
    const struct { int level, scale, need; } cases[] = {{1, 125, 62}, {1, 127, 64}, {2, 125, 125}, {900, 125, 125}};
    for (const auto& [level, scale, need] : cases) {
        EXPECT_EQ(ExperienceManager::GetLevelExperience(level, 2, scale, Straight), need) << level << " of " << scale;
    }
}

TEST(RunExperience, OneGainPassesSeveralLevelsAndTellsOfThemOnce) {
    ProgressionGame game;
    ExperienceManager& run = RunWithStraightCurve();
    auto& log = run.GetNode().Add<ExperienceLog>().Lines;

    Events::EnemyGiveExperienceReward::Trigger(190, 0);
    // Levels 1 and 2 take 50 + 100 of the 190, which leaves 40 at level 3. Taking the lines with
    // exchange empties the log, so each check sees the events of its own step.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("total 190", "up 3 2", "level 1 3", "current 40"));
    Events::EnemyGiveExperienceReward::Trigger(0, 2);
    // Levels given outright change neither the total nor the 40 in hand, so no events come for
    // those.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("up 5 2", "level 3 5"));
    Events::EnemyGiveExperienceReward::Trigger(210, 0);
    // Level 5 needs 250 and 40 + 210 meets it exactly: an exact match already levels up and leaves
    // 0.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("total 400", "up 6 1", "level 5 6", "current 0"));

    Events::GameManagerResetGame::Trigger();
    // The reset announces the total alone; that the level is back at 1 shows in the panel.
    EXPECT_THAT(log, ElementsAre("total 0"));
    EXPECT_EQ(run.Panel.CurrentLevelText->Content(), "Lv.1");
    EXPECT_EQ(run.Panel.NextLevelText->Content(), "50");
}

TEST(RunExperience, HugeGainsSaturate) {
    constexpr int Most = std::numeric_limits<int>::max();
    ProgressionGame game;
    ExperienceManager& run = RunWithStraightCurve();

    run.AddExperience(Most);
    // Levels 1 to 9 take 50 x 45 = 2250 together, and from level 10 on each level takes the flat
    // 500.
    EXPECT_EQ(run.CurrentLevel(), 10 + (Most - 2250) / 500);
    run.AddExperience(Most);
    EXPECT_EQ(run.TotalExperience(), Most);
    EXPECT_LT(run.CurrentExperience(), 500);
}

TEST(HeroLevels, AreEarnedInTheDungeonOnlyAndKept) {
    ProgressionGame game;
    ExperienceManager::Instance().AddLevels(1);
    EXPECT_EQ(Progression::CharactersExperience(Knight).TotalExperience(), 0);
    Events::GameManagerResetGame::Trigger();

    game.StartRun();
    ExperienceManager::Instance().AddLevels(20);
    const int level = Progression::GetCharacterLevel(Knight);
    const int rest = Progression::GetCharacterCurrentLevelExperience(Knight);
    EXPECT_GT(level, 1);

    game.Restart();
    EXPECT_EQ(Progression::GetCharacterLevel(Knight), level);
    EXPECT_EQ(Progression::GetCharacterCurrentLevelExperience(Knight), rest);
    EXPECT_EQ(Progression::GetCharacterLevel(CharacterType::Elf), 1);
}

TEST(HeroLevels, ARunLevelIsWorthMoreToTheHeroEveryTenLevels) {
    ProgressionGame game;
    game.StartRun();
    DifficultyManager::Instance().StatsSo.DifficultyStatsList.At(DifficultyType::Normal).CharacterProgressionBonus = 3;
    const ExperienceRewardsStats table{.Experience = {.Amount = 10}};

    // Two run levels are worth twice (factor x 10 + 3 + 2), the factor counting the run's tens from 1.
    for (const auto& [runLevel, gain] : {std::pair{9, 30}, {14, 50}, {20, 70}}) {
        ExperienceManager::Instance().AddLevels(runLevel - ExperienceManager::Instance().CurrentLevel());
        // Read after AddLevels, because run levels gained in the dungeon add to this total
        // themselves. The gains then are 2 x (10 + 5) = 30, 2 x (20 + 5) = 50 and 2 x (30 + 5) =
        // 70.
        const int before = Progression::CharactersExperience(Knight).TotalExperience();
        table.GetProgressionReward(2, 1.0f);
        EXPECT_EQ(Progression::CharactersExperience(Knight).TotalExperience() - before, gain) << runLevel;
    }
}

TEST(HeroLevels, ALoadReplacesTheTotalAndSkipsUnknownHeroes) {
    ProgressionGame game;
    // Taken while the hero is still at level 1, since the need depends on the level reached.
    const int firstNeed = Progression::GetCharacterNextLevelExperience(Knight);
    Progression::ModifyValues(100'000, 0);

    Progression::SetSaveData({.Stats = {{static_cast<CharacterType>(77), 500}, {Knight, firstNeed + 3}}});
    EXPECT_EQ(Progression::GetCharacterLevel(Knight), 2);
    EXPECT_EQ(Progression::GetCharacterCurrentLevelExperience(Knight), 3);
}

TEST(HeroLevels, ARunGetsTheReachedRowsAndTheBonusAboveThem) {
    ProgressionGame game;
    auto& statsSo = Progression::Instance().StatsSo;
    statsSo.BonusDamagePerMaximumLevel = 2.0f;
    auto& rows = statsSo.Heroes.At(Knight).Levels;
    std::ranges::fill(rows, CharacterProgressionLevelData{});
    // Without IsCustomValue the 99 does not count, although level 1 has been reached.
    rows[0].Weapon = {{.Type = WeaponStatType::Range, .Value = 99.0f}};
    rows[19].Weapon = {{.Type = WeaponStatType::Range, .IsCustomValue = true, .Value = 7.0f}};
    rows[2].Powerup.StartingPowerups = {{PowerupType::ThornArmor, 2}};
    Progression::ModifyValues(0, 22);

    game.StartRun();
    EXPECT_FLOAT_EQ(WeaponBuffStats::Get(WeaponStatType::Range),
                    Progression::GetDefaultValue(WeaponStatType::Range) + 7);
    // 22 levels on top of the first make 23, which is three above row 20, so 3 x 2.0 = 6 is
    // entered under 21.
    EXPECT_FLOAT_EQ(WeaponBuffStats::Ledger().Progression.At(21).At(WeaponStatType::Damage).Raw, 6.0f);
    EXPECT_EQ(PowerupManager::GetPowerupLevel(PowerupType::ThornArmor), 2);
}

TEST(HeroLevels, AnEffectIsSummedOverTheMilestonesReached) {
    constexpr auto Effect = CharacterProgressionCustomType::WitchWeaponDamageDealt;
    ProgressionGame game;
    auto& rows = Progression::Instance().StatsSo.Heroes.At(CharacterType::Witch).Levels;
    rows[4].CustomStats[Effect] = {1.0f, 10.0f};
    rows[19].CustomStats[Effect] = {3.0f, 30.0f};

    for (const auto& [level, sum] : {std::pair{4, 0.0f}, {5, 10.0f}, {19, 10.0f}, {20, 40.0f}, {50, 40.0f}}) {
        Progression::CharactersExperience(CharacterType::Witch).SetCurrentLevel(level);
        // The last argument picks the second number of each row: 10 from level 5 on, and 10 + 30 =
        // 40 from level 20 on.
        EXPECT_EQ(Progression::SumMilestones(CharacterType::Witch, Effect, {5, 20}, 1), sum) << level;
    }
}

} // namespace
} // namespace MyScript
