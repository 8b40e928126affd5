/*
 * Drives the minimap and the teleport obelisks in a test dungeon through taps, drags and raw
 * touches. World positions are turned into screen points through the minimap's own camera, so a
 * point is only good for the pan and zoom at the moment it is computed. The tests let a short time
 * pass after opening a panel before they touch what is on it.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "game/core/minimap/MinimapBehavior.h"
#include "game/dungeon/TestDungeon.h"
#include "game/dungeon/rooms/DungeonTeleportObelisk.h"

namespace MyScript {
namespace {

using enum DungeonRoomType;
using Phase = Engine::PointerEvent::Phase;

Engine::Camera& MapCamera() {
    return *GetManager::Player()->MinimapCamera;
}

Vec2 OnMap(Vec2 position) {
    return MapCamera().WorldToScreen(position, MinimapBehavior::Instance().Panel.MinimapImage->Bounds());
}

// The obelisk's point is computed last, because opening the map changes what the camera shows and
// where.
void TapObelisk(TestDungeon& game, const DungeonRoomManager& room) {
    game.Tap("MinimapButton");
    game.Run(0.3f);
    game.TapAt(OnMap(room.TeleportObelisk->GetNode().Position()));
}

TEST(Obelisk, StandsInSafeRoomsAndNeverInTwoNeighbouringFights) {
    TestDungeon game;
    game.StartRun();
    const auto stands = [](const DungeonRoomManager* room) {
        return room->TeleportObelisk && room->TeleportObelisk->IsAvailable();
    };
    for (const auto& room : game.Dungeon().RoomManagers) {
        // Looks at neighbouring fights only; an obelisk in a safe room next door does not count.
        const bool isCrowded = std::ranges::any_of(
            room->NeighborRoomManagers, [&](const auto& other) { return other->Room.IsEnemyRoom() && stands(other); });
        const bool isSafe = Engine::Contains(std::array{Entrance, Shop, BossFoyer}, room->Room.Type);
        // The equality works both ways: a fight goes without an obelisk only if a neighbouring
        // fight has one. For three fights in a row, the outer two or just the middle one would
        // pass, but the first alone would not, as the third would then lack its own.
        EXPECT_EQ(stands(room), isSafe || (room->Room.IsEnemyRoom() && !isCrowded));
        // Only a fight can be won, so the change from dark to lit is checked there alone.
        if (!stands(room) || !room->Room.IsEnemyRoom()) continue;

        game.Enter(*room);
        EXPECT_FALSE(room->TeleportObelisk->IsLit());
        game.Win(*room);
        EXPECT_TRUE(room->TeleportObelisk->IsLit());
    }
}

TEST(Minimap, ATapOnAnObeliskTeleportsOnlyOutOfCombat) {
    TestDungeon game;
    game.StartRun();
    DungeonRoomManager& entrance = game.Room(Entrance);
    DungeonRoomManager& fight = *entrance.NeighborRoomManagers.front();

    game.Enter(fight);
    TapObelisk(game, entrance);
    EXPECT_FALSE(MinimapBehavior::IsExpanded());
    EXPECT_FALSE(DungeonGameManager::IsTeleporting());

    game.Win(fight);
    TapObelisk(game, entrance);
    // Together with the next wait this brackets the teleport: still under way after about 1.3
    // seconds, over after 1.6.
    game.Run(1.3f);
    EXPECT_TRUE(DungeonGameManager::IsTeleporting());
    game.Run(0.3f);
    EXPECT_FALSE(DungeonGameManager::IsTeleporting());
    EXPECT_EQ(game.HeroPosition(), entrance.GetPlayerSpawnPosition());
    EXPECT_EQ(game.Dungeon().CurrentDungeonRoomManager.Get(), &entrance);
}

TEST(Obelisk, DoesNotPullTheHeroOutOfAFightThatBeganMeanwhile) {
    TestDungeon game;
    game.StartRun();
    game.Room(Entrance).TeleportObelisk->Teleport();
    game.Enter(game.Room(NormalEnemy));
    // As long as an undisturbed teleport takes in the test above, so a hero who is still here was
    // not merely waiting.
    game.Run(1.6f);
    EXPECT_FALSE(DungeonGameManager::IsTeleporting());
    EXPECT_EQ(game.Dungeon().CurrentDungeonRoomManager.Get(), &game.Room(NormalEnemy));
}

TEST(Minimap, FollowsAFingerZoomsByPinchAndClosesByBackdropOrReset) {
    TestDungeon game;
    game.StartRun();
    // Kept from before the map opens, to check that closing it restores exactly this zoom.
    const float smallZoom = MapCamera().OrthographicSize;
    game.Tap("MinimapButton");
    game.Run(0.3f);

    const Vec2 before = OnMap(game.HeroPosition());
    game.Drag("MinimapImage", {120.0f, -80.0f});
    // The hero stands still while the map moves under the finger, so his point must shift by the
    // drag: from (400, 300) to about (520, 220), give or take 10.
    EXPECT_LT(Distance(OnMap(game.HeroPosition()), before + Vec2{120.0f, -80.0f}), 10.0f);

    const float largeZoom = MapCamera().OrthographicSize;
    game.Touch(1, Phase::Down, {600.0f, 200.0f});
    game.Touch(2, Phase::Down, {680.0f, 200.0f});
    game.Step();
    // The fingers go from 80 to 180 apart. Spreading them zooms in, which makes the orthographic
    // size smaller.
    game.Touch(2, Phase::Move, {780.0f, 200.0f});
    game.Step();
    // Ends both touches, so that no finger is left down when the next tap comes.
    game.Touch(1, Phase::Cancel, {600.0f, 200.0f});
    game.Touch(2, Phase::Cancel, {780.0f, 200.0f});
    game.Step();
    EXPECT_LT(MapCamera().OrthographicSize, largeZoom);

    game.TapAt({60.0f, 400.0f});
    EXPECT_FALSE(MinimapBehavior::IsExpanded());
    EXPECT_EQ(MapCamera().OrthographicSize, smallZoom);
    EXPECT_EQ(MapCamera().GetNode().Position(), game.HeroPosition());

    game.Tap("MinimapButton");
    Events::MainMenuReturnToCharacterSelection::Trigger();
    EXPECT_FALSE(MinimapBehavior::IsExpanded());
}

TEST(Minimap, OpenCoversTheMenuButNotAnOpenSidePanel) {
    TestDungeon game;
    game.StartRun();
    game.Tap("MenuButton");
    game.Run(0.3f);
    game.Tap("InventoryButton");
    game.Tap("MinimapButton");
    game.Run(0.3f);
    // Widgets are compared by address, hence the raw pointer to the backdrop.
    const Engine::Widget* backdrop = &*MinimapBehavior::Instance().Panel.DimmedButton;
    for (const char* covered : {"MenuButton", "InventoryButton"})
        EXPECT_EQ(Engine::Canvas::WidgetAt(Playtest::FindWidget(covered).Bounds().Centre()), backdrop) << covered;
    // The tap reaches the panel's button and not the backdrop, which would have closed the map.
    game.Tap("InventoryObj/CloseButton");
    EXPECT_TRUE(MinimapBehavior::IsExpanded());
}

} // namespace
} // namespace MyScript
