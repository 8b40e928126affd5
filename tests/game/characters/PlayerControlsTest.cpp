/*
 * Drives the hero as a player would, with touches, taps and held keys, and reads the outcome from
 * the hero's position, its dash and the HUD. Game events such as a teleport or a reset are
 * triggered directly to show when input must be ignored and when it must work again. Time advances
 * through the arena's run calls, so a check placed right after an action sees its immediate
 * effect.
 */
#include "game/characters/DashGhosting.h"
#include "game/characters/HeroArena.h"
#include "game/characters/player/PlayerDash.h"
#include "game/characters/player/PlayerHealth.h"
#include "game/characters/player/PlayerInteraction.h"
#include "game/characters/player/PlayerMovement.h"
#include "game/characters/player/PlayerWeaponManager.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/core/services/CameraManager.h"
#include "game/core/services/TutorialManager.h"
#include "game/frontend/CharacterSelectionManager.h"
#include "game/items/inventory/Inventory.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {
namespace {

using Engine::Key;

// Ghosts live in the shared effect container and not under the hero, so they are counted there.
std::size_t CountGhosts() {
    return GetManager::GetEffectContainer().ChildRefs<DashGhosting>().size();
}

TEST(Heroes, EachStartsAtFullHealthWearingAllItsItems) {
    for (const auto& [type, hero] : PlayerStatsSo::LoadAll()) {
        SCOPED_TRACE(hero.CharacterName);
        // A fresh arena for every hero, destroyed at the end of the pass, keeps one hero's run out
        // of the next.
        HeroArena game(type);
        // Read once the run is up. A stat of 15 would mean a start at 115 health.
        const float bonus = CharacterStats::Get(CharacterStatType::MaximumHealth);
        EXPECT_FLOAT_EQ(game.Hero().PlayerHealth->CurrentHealth, 100.0f + bonus);
        EXPECT_GE(Inventory::EquippedItems().size(), hero.StartingItems.Rewards.size());
        // An empty inventory shows that no starting item was left unworn.
        EXPECT_TRUE(Inventory::InventoryItems().empty());
        EXPECT_EQ(game.Hud().PlayerInfoImage->Sprite, hero.Icon);
        EXPECT_EQ(game.Hud().DashButtonObj->IsShown(), hero.HasDash);
    }
}

TEST(PlayerControls, TheStickAndTheDashButtonWorkTogether) {
    HeroArena game;
    PlayerDash& dash = *game.Hero().PlayerDash;
    const Vec2 start = game.Hero().GetPosition();
    // The dummy stands in the path of the dash, which must cover its full distance all the same.
    game.AddDummy({-1.5f, 0.0f});
    // Finger 1 goes down 80 to the left of the stick's centre and is not lifted, so the button is
    // tapped while the stick is held.
    game.Touch(1, Engine::PointerEvent::Phase::Down,
               game.Hud().StationaryMovementJoystick->Bounds().Centre() - Vec2{80.0f, 0.0f});
    game.Tap("DashButton");
    ASSERT_TRUE(game.RunUntil([&] { return !dash.IsDashing(); }));
    // The dash follows the stick to the left, so the start is the larger X.
    EXPECT_NEAR(start.X - game.Hero().GetPosition().X, dash.DashDistance, 0.3f);
    EXPECT_GE(CountGhosts(), 3u);

    // This tap falls within the cooldown and must do nothing, while the HUD counts the seconds
    // down.
    game.Tap("DashButton");
    EXPECT_FALSE(dash.IsDashing());
    EXPECT_THAT(game.Hud().DashCooldownText->Content(), testing::EndsWith("s"));

    game.Run(dash.Cooldown.RefillDuration);
    EXPECT_EQ(game.Hud().DashCooldownText->Content(), "");
    EXPECT_EQ(CountGhosts(), 0u);
}

TEST(PlayerControls, KeysWorkOnlyWhileTheControlsAreShown) {
    HeroArena game;
    const Vec2 start = game.Hero().GetPosition();
    // From here until the teleport ends, keys must not move the hero and enemies must not be able
    // to target it.
    Events::DungeonOnTeleportStarted::Trigger();
    game.HoldKey(Key::D, 0.2f);
    game.HoldKey(Key::Space, 0.1f);
    EXPECT_EQ(game.Hero().GetPosition(), start);
    EXPECT_FALSE(game.Hero().IDamageable->CanTarget());

    Events::DungeonOnTeleportEnded::Trigger();
    game.HoldKey(Key::D, 0.2f);
    EXPECT_GT(game.Hero().GetPosition().X, start.X + 0.5f);
    game.HoldKey(Key::Space, 0.1f);
    // Checked straight after the key's 0.1 seconds, while the dash is still under way.
    EXPECT_TRUE(game.Hero().PlayerDash->IsDashing());
}

TEST(PlayerControls, APooledHeroIgnoresThemAndCanInteractAgainInItsNextRun) {
    HeroArena game;
    Player& hero = game.Hero();
    // Switched off by hand, so that the last check can tell that the new run switched it on again.
    hero.GetNode().Get<PlayerInteraction>().CanInteract = false;
    hero.GetNode().SetActive(false);
    // The key stays down while the hero is inactive, so both walking and dashing are attempted.
    game.SetKey(Key::D, true);
    game.Tap("DashButton");
    EXPECT_EQ(hero.PlayerMovement->Movement(), Vec2{});
    EXPECT_FALSE(hero.PlayerDash->IsDashing());

    hero.GetNode().SetActive(true);
    // A restart in its order: the reset, what follows the reset, and the restart button's own
    // event.
    Events::GameManagerResetGame::Trigger();
    Events::GameManagerAfterResetGame::Trigger();
    Events::DungeonRealtimeRestartButtonClicked::Trigger();
    EXPECT_TRUE(hero.GetNode().Get<PlayerInteraction>().CanInteract);
}

TEST(PlayerControls, TappingAnEnemyWithinReachFocusesItUntilItIsPooled) {
    HeroArena game;
    Enemy& enemy = game.AddDummy({3.0f, 0.0f});
    const auto tapEnemy = [&](float reach) {
        game.Hero().GetNode().Get<PlayerInteraction>().InteractionRadius = reach;
        game.Run(0.3f);
        // The screen point is worked out after the wait, so that it is right even if the view has
        // moved meanwhile.
        game.TapAt(CameraManager::MainCamera().WorldToScreen(enemy.EffectContainer->Position()));
    };
    // The dummy is 3 units away, out of a reach of 1 but within a reach of 5.
    tapEnemy(1.0f);
    EXPECT_FALSE(PlayerWeaponManager::CanUseWeaponFocusTarget());
    tapEnemy(5.0f);
    EXPECT_TRUE(PlayerWeaponManager::CanUseWeaponFocusTarget());

    Engine::Pool::Despawn(enemy);
    // No time runs in between, so pooling the enemy must drop the focus at once.
    EXPECT_FALSE(PlayerWeaponManager::CanUseWeaponFocusTarget());
}

TEST(PlayerControls, TheTutorialHandsOutTheStickAndThenTheDash) {
    HeroArena game(CharacterType::Dwarf, DifficultyType::Tutorial);
    EXPECT_FALSE(game.Hud().StationaryMovementJoystickObj->IsShown());

    // The tutorial gets up to 120 seconds to reach the step that hands out the stick.
    ASSERT_TRUE(game.RunUntil([&] { return game.Hero().PlayerMovement->TutorialCanComplete; }, 120.0f));
    EXPECT_FALSE(game.Hud().DashButtonObj->IsShown());
    // Dragging the stick completes the movement step, and the dash button can be tapped from then
    // on.
    game.Drag("StationaryMovementJoystick", {60.0f, 0.0f});
    EXPECT_EQ(TutorialManager::CurrentState(), TutorialStateType::CharacterDash);
    game.Tap("DashButton");
    EXPECT_EQ(TutorialManager::CurrentState(), TutorialStateType::CharacterWeapon);
}

} // namespace
} // namespace MyScript
