/*
 * Sets one trap at a time on a hero who stands still in the entrance room, and checks when it
 * hits, how hard, and that a trap switched off does no more. The fixture starts a run and records
 * the damage of the hits that the hero takes. A test then builds its trap on cells counted from
 * the hero's own, lets game time pass and reads the record, so the number of hits stands for the
 * number of cycles.
 */
#include "engine/physics/Collider.h"
#include "game/dungeon/TestDungeon.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/dungeon/traps/ProjectileHole.h"
#include "game/dungeon/traps/TrapSaw.h"
#include "game/dungeon/traps/TrapSpike.h"
#include "game/stats/damage/DamageStats.h"

namespace MyScript {
namespace {

/// Builds one trap in the entrance room, by the cell that the hero stands on, and counts the hits that it lands.
class Trap : public testing::Test, public Engine::Object {
protected:
    Trap() {
        Game.StartRun();
        GetManager::Player()->GetMyCharacterHealth().OnTakeDamage.Connect(
            *this, [this](const DamageStats& hit, float, float) { Hits.push_back(hit.InitialDamage); });
        DungeonFloorDataSo& floor = Game.Dungeon().DungeonFloorDataSos.front();
        // With the same damage and a one-second interval for all three kinds, a test can tell from
        // the time it runs how many hits to expect.
        floor.TrapSpikeDamage = floor.TrapSawDamage = floor.TrapProjectileDamage = 4.0f;
        floor.TrapSpikeActivationInterval = floor.TrapSawActivationInterval = floor.TrapProjectileActivationInterval =
            1.0f;
    }

    // `Place` is whatever `T::Build` takes: a list of cells for spikes and saws, a single cell for
    // a hole.
    template <class T, class Place>
    T& Add(const Place& place) {
        DungeonRoomManager& room = Game.Room(DungeonRoomType::Entrance);
        const Node& built = room.GetNode().Build("Test Trap", [&](Node& node) { T::Build(node, place); });
        T& trap = *built.FindInChildren<T>();
        // The list is replaced, not added to, so that the room holds this trap alone when its
        // traps are switched on.
        room.Traps = {trap};
        trap.Initialization(room);
        room.ToggleTraps(true);
        return trap;
    }

    Engine::Vec2i Near(int x, int y) const {
        return Game.Room(DungeonRoomType::Entrance).RoomInstance->Template().Find("@").front() + Engine::Vec2i{x, y};
    }

    TestDungeon Game;
    std::vector<float> Hits;
};

TEST_F(Trap, SpikesWarnThenHitOncePerRiseHoweverManyPlatesTheHeroTouches) {
    auto& spikes = Add<TrapSpike>(std::vector{Near(0, 0), Near(1, 0)});
    // Half a unit to the right the hero stands across both plates, yet one rise must still count
    // as one hit.
    GetManager::Player()->GetNode().SetPosition(Game.HeroPosition() + Vec2{0.5f, 0.0f});
    Game.Run(0.5f);
    EXPECT_TRUE(Hits.empty());
    Game.Run(2.0f);
    EXPECT_EQ(Hits.size(), 1u);
    Game.Run(1.5f);
    EXPECT_EQ(Hits.size(), 2u);

    spikes.SetActive(false);
    Game.Run(5.0f);
    EXPECT_EQ(Hits.size(), 2u);
}

TEST_F(Trap, DamageGrowsWithTheDifficultyAndTheRoomsCleared) {
    DifficultyManager::Instance().StatsSo.DifficultyStatsList[DifficultyType::Normal].Damage = 50.0f;
    Game.Dungeon().DungeonFloorDataSos.front().RoomClearedStatsIncrement = 35.0f;
    Game.Dungeon().DungeonFloorDataSos.front().RoomCountBeforeIncrement = 0;
    Events::DungeonOnRoomCleared::Trigger(&Game.Room(DungeonRoomType::NormalEnemy));

    Add<TrapSpike>(std::vector{Near(0, 0)});
    ASSERT_TRUE(Game.RunUntil([&] { return !Hits.empty(); }, 2.0f));
    // The two increases multiply: 4 * 1.5 * 1.2 = 7.2, where adding them up would give 4 * 1.7 =
    // 6.8.
    EXPECT_FLOAT_EQ(Hits.front(), 4.0f * 1.5f * 1.2f);
}

TEST_F(Trap, AHoleShootsSouthAgainAndAgain) {
    Add<ProjectileHole>(Near(0, 2));
    ASSERT_TRUE(Game.RunUntil([&] { return Hits.size() == 2; }, 5.0f));
    EXPECT_EQ(Hits.front(), 4.0f);
}

TEST_F(Trap, ASawThatIsSwitchedOnAgainKeepsOneCycle) {
    auto& saw = Add<TrapSaw>(std::vector{Near(-2, 0), Near(-1, 0), Near(0, 0), Near(1, 0), Near(2, 0)});
    Game.Run(1.3f);
    // The saw is already running, so this second switch must not start another cycle beside the
    // first.
    saw.SetActive(true);
    EXPECT_EQ(Hits.size(), 1u);

    float longestStep = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        const Vec2 before = saw.Blade->Position();
        Game.Step();
        longestStep = std::max(longestStep, Distance(before, saw.Blade->Position()));
    }
    EXPECT_LT(longestStep, 0.15f) << "two cycles would tear the blade back and forth";
    EXPECT_GT(Hits.size(), 2u);

    saw.SetActive(false);
    const Vec2 stopped = saw.Blade->Position();
    Game.Run(2.0f);
    EXPECT_EQ(saw.Blade->Position(), stopped);
}

} // namespace
} // namespace MyScript
