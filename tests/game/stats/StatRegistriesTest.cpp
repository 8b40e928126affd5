/*
 * Checks how the shares that a run's sources write for a stat add up to one total. CharacterStats
 * holds the flat shares and StatsModification the percentages that scale them, so a test writes to
 * either and reads the result from CharacterStats. An item has to be given its caches before it
 * may write a share. Each test starts a TestGame of its own, which keeps totals from leaking into
 * the next.
 */
#include "game/TestGame.h"
#include "game/core/Events.h"
#include "game/stats/registries/BuffRegistry.h"
#include "game/stats/registries/StatsModification.h"

namespace MyScript {
namespace {

using enum CharacterStatType;
using testing::ElementsAre;

/// Notes what the registries tell the rest of the game about armour.
class ArmorWatcher final : public Engine::Component {
public:
    std::vector<float> Totals, Statistics;
    int HealthChanges = 0;

private:
    // Listening starts when the component is enabled, so whatever was written before the watcher
    // joined the scene is missing from its lists.
    void OnEnable() override {
        CharacterStats::Stats().At(Armor).OnValueChanged.Connect(
            *this, [this](auto, float total) { Totals.push_back(total); });
        Listen<Events::StatisticOnValueChanged>([this](const auto& event) {
            // The event is shared by the other statistics too, so the type has to be compared.
            if (event.Type == StatisticType::HighestCharacterArmor) Statistics.push_back(event.Value);
        });
        Listen<Events::PlayerModifyHealth>([this] { ++HealthChanges; });
    }
};

// Five sources give 10 each, a flat total of 50. The caches for "ring" are added first because an
// item write without them throws std::out_of_range.
void WriteTenFromEverySource() {
    AddItemCaches("ring");
    CharacterStats::UpdateItemCache("ring", Armor, 10);
    CharacterStats::UpdatePowerupCache(PowerupType::Armor, Armor, 10);
    CharacterStats::UpdateProgressionCache(3, Armor, 10);
    CharacterStats::UpdatePermanentCache(Armor, 10);
    CharacterStats::UpdateCharacterBuffCache(Armor, 10);
}

TEST(StatRegistries, AShareReplacesItsSourcesEarlierOneAndZeroWithdrawsIt) {
    TestGame game;
    WriteTenFromEverySource();
    EXPECT_EQ(CharacterStats::Get(Armor), 50);

    // The power-up's 25 takes the place of its 10, giving 65. ThornArmor is a separate source, so
    // its 1 is added beside it, giving 66.
    CharacterStats::UpdatePowerupCache(PowerupType::Armor, Armor, 25);
    CharacterStats::UpdatePowerupCache(PowerupType::ThornArmor, Armor, 1);
    EXPECT_EQ(CharacterStats::Get(Armor), 66);

    // The ring's 10 is withdrawn here, which leaves 56. The two refused writes further down must
    // not move that total.
    CharacterStats::UpdateItemCache("ring", Armor, 0);
    RemoveItemCaches("ring");
    EXPECT_THROW(CharacterStats::UpdateItemCache("ring", Armor, 5), std::out_of_range);
    EXPECT_THROW(StatsModification::UpdateItemCache("ring", Armor, 5), std::out_of_range);
    EXPECT_EQ(CharacterStats::Get(Armor), 56);
}

TEST(StatRegistries, APercentageReachesSharesWrittenBeforeItAndCanBeTakenBack) {
    TestGame game;
    WriteTenFromEverySource();
    CharacterStats::UpdatePermanentCache(MaximumHealth, 30);

    // The cases run in order on one ring, and each percentage replaces the one before. After -100
    // has brought the total to 0, 20 still gives 50 * 1.2 = 60, so the flat shares must outlive a
    // total of zero.
    const struct { float percentage, total; } cases[] = {{50, 75}, {-100, 0}, {20, 60}, {0, 50}};
    for (const auto& [percentage, total] : cases) {
        StatsModification::UpdateItemCache("ring", Armor, percentage);
        EXPECT_EQ(CharacterStats::Get(Armor), total) << percentage;
        // The percentage is for Armor alone, so another stat's flat share stays as written.
        EXPECT_EQ(CharacterStats::Get(MaximumHealth), 30);
    }
}

TEST(StatRegistries, ListenersHearRealChangesAndStatisticsEveryWrite) {
    TestGame game;
    // Written before the watcher exists, so that 10 flat is heard as 10 * 1.2 = 12.
    StatsModification::UpdateCharacterBuffCache(Armor, 20);
    const auto& watcher = game.Scene().Root().AddChild("Watcher").Add<ArmorWatcher>();

    CharacterStats::UpdateCharacterBuffCache(Armor, 10);
    // The same share again leaves the total at 12: no second total is announced, but the statistic
    // is offered once more.
    CharacterStats::UpdateCharacterBuffCache(Armor, 10);
    CharacterStats::UpdateCharacterBuffCache(MaximumHealth, 10);
    EXPECT_THAT(watcher.Totals, ElementsAre(12));
    EXPECT_THAT(watcher.Statistics, ElementsAre(12, 12));
    EXPECT_EQ(watcher.HealthChanges, 0) << "the hero is not in the dungeon";
}

TEST(StatRegistries, AHerosLevelsCompoundExceptForRunWideStats) {
    TestGame game;
    // Returns the total after a level's first write and after a repeat of it. The type is generic,
    // so the same steps run for three kinds of stat.
    const auto totalsOf = [](auto type) {
        StatsModification::UpdateCharacterBuffCache(type, 20);
        StatsModification::UpdateProgressionCache(1, type, 10);
        const float first = StatsModification::Get(type);
        StatsModification::UpdateProgressionCache(1, type, 10);
        return std::vector{first, StatsModification::Get(type)};
    };
    // The level's 10 is itself raised by the total so far: 20 + 10 * 1.2 = 32. The repeat replaces
    // those 12 with 10 * 1.32 = 13.2, which makes 33.2.
    EXPECT_THAT(totalsOf(WeaponStatType::Damage), ElementsAre(32, testing::FloatEq(33.2f)));
    EXPECT_THAT(totalsOf(Armor), ElementsAre(32, testing::FloatEq(33.2f)));
    // Here shares are simply added, 20 + 10 = 30, and a repeat changes nothing.
    EXPECT_THAT(totalsOf(OtherBuffStatType::BronzeBonus), ElementsAre(30, 30));
}

TEST(StatRegistries, NothingOfARunSurvivesTheReset) {
    TestGame game;
    WriteTenFromEverySource();
    StatsModification::UpdateCharacterBuffCache(Armor, 50);

    // The reset is told in two events, and the totals are read only after both, in this order.
    Events::GameManagerResetGame::Trigger();
    Events::GameManagerAfterResetGame::Trigger();
    EXPECT_EQ(CharacterStats::Get(Armor), 0);

    // A share that lingered would either come back here or swallow its source's new one.
    StatsModification::UpdateCharacterBuffCache(Armor, 50);
    EXPECT_EQ(CharacterStats::Get(Armor), 0);
    WriteTenFromEverySource();
    // Five new shares of 10 under the new 50 percent make 75.
    EXPECT_EQ(CharacterStats::Get(Armor), 75);
}

} // namespace
} // namespace MyScript
