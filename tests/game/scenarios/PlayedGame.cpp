/*
 * Plays the game as a player would, steering the hero along a planned route and working the
 * windows by taps. The helpers advance the game themselves through Run, RunUntil and Step, and
 * wait a Moment around many taps so that windows and the camera settle. The walks share WalkUntil,
 * and Fight alternates FightUntilOffer with PickPowerup. A walk, fight or teleport that runs out
 * of time throws Playtest::Failure, which ends the test and not just the helper.
 */
#include "game/scenarios/PlayedGame.h"

#include "engine/render/Camera.h"
#include "game/characters/enemy/EnemyManager.h"
#include "game/characters/player/PlayerHealth.h"
#include "game/core/interaction/BaseInteractable.h"
#include "game/core/minimap/MinimapBehavior.h"
#include "game/core/modals/ModalManager.h"
#include "game/core/ui/UIManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/rooms/DungeonTeleportObelisk.h"
#include "game/progression/powerups/PowerupOffer.h"
#include "game/progression/powerups/PowerupReference.h"
#include "playtest/bot/Route.h"
#include "playtest/bot/Thumbs.h"

namespace MyScript {
namespace {

/// Long enough for a window to open, a card to land or the camera to catch up.
constexpr float Moment = 0.6f;
constexpr float LongestWalk = 60.0f;
constexpr float LongestFight = 30.0f;

bool IsOfferOpen() {
    return !PowerupOffer::Instance().ActiveReferences().empty();
}

} // namespace

// The route is planned once, from a map taken at the start, but the direction is asked anew from
// the hero's position at each check, so a hero who is pushed aside is still led on.
void PlayedGame::WalkUntil(Vec2 goal, const std::function<bool()>& hasArrived) {
    Playtest::FloorMap map;
    map.Refresh();
    const Playtest::Route route(map, map.Area(), goal, [](const auto&) { return true; });
    Playtest::Thumbs thumbs(*this);
    const bool arrives = RunUntil(
        [&] {
            if (hasArrived()) return true;
            thumbs.Steer(route.DirectionFrom(HeroPosition()));
            return false;
        },
        LongestWalk);
    if (!arrives) {
        throw Playtest::Failure(
            fmt::format("the hero is stuck {:.1f} short. {}", Distance(HeroPosition(), goal), thumbs.Hindrance()));
    }
    // Lets go of the stick, and gives the game two steps to take that in before the caller acts.
    thumbs.Steer({});
    Step(2);
}

void PlayedGame::WalkTo(Vec2 goal, float within) {
    WalkUntil(goal, [&] { return Distance(HeroPosition(), goal) < within; });
}

void PlayedGame::GoInto(const DungeonRoomManager& room) {
    const Vec2 middle = room.GetRoomCenterPosition();
    // Combat that is already running ends the walk, so a call during a fight leaves the hero where
    // he stands.
    WalkUntil(middle, [&] {
        return !DungeonGameManager::IsOutOfCombat() || DungeonGameManager::IsDungeonCompleted() ||
               Distance(HeroPosition(), middle) < 3.0f;
    });
}

void PlayedGame::Visit(const DungeonRoomManager& room) {
    // The room needs at least one interactable: at() throws on an empty list.
    const Vec2 feet = room.Interactables.at(0)->GetNode().Position();
    WalkTo(feet, 2.2f);
    Run(Moment);
    Playtest::Thumbs thumbs(*this);
    thumbs.TapWorld(feet + Vec2{0.0f, 0.5f});
    if (thumbs.IsHindered()) throw Playtest::Failure(thumbs.Hindrance());
    Run(Moment);
}

void PlayedGame::Fight() {
    // An offer can interrupt a fight or follow its end, so only a round that leaves no offer open
    // ends the loop.
    for (FightUntilOffer(); IsOfferOpen(); FightUntilOffer()) PickPowerup();
}

void PlayedGame::FightUntilOffer() {
    const auto isOver = [] {
        if (IsOfferOpen() || DungeonGameManager::IsOutOfCombat()) return true;
        // Loops over a copy, since a kill may change the list of active enemies. Running at each
        // check, it also catches waves that appear later.
        for (Enemy* enemy : std::vector(EnemyManager::ActiveEnemies())) enemy->GetMyCharacterHealth().Kill();
        return false;
    };
    if (!RunUntil(isOver, LongestFight)) throw Playtest::Failure("the fight never ended");
    CloseErrors();
}

void PlayedGame::PickPowerup() {
    Run(Moment);
    // Needs an open offer, as the first reference is taken without a check.
    Tap(*PowerupOffer::Instance().ActiveReferences().begin()->second->Button);
}

void PlayedGame::Die() {
    ASSERT_TRUE(RunUntil([] {
        GetManager::Player()->PlayerHealth->Kill();
        return DungeonRealtimeData::CompleteState() == DungeonCompleteState::Revive;
    }));
    Run(Moment);
}

void PlayedGame::CloseErrors() {
    while (!ModalManager::Instance().ModalContainerTransform->Children().empty()) {
        Run(Moment);
        Tap("CloseButton");
    }
}

void PlayedGame::TeleportTo(const DungeonRoomManager& room) {
    if (!MinimapBehavior::IsExpanded()) Tap("MinimapButton");
    Run(Moment);
    // Worked out afresh on each call, because dragging the map moves the obelisk on the screen.
    const auto onMap = [&] {
        return GetManager::Player()->MinimapCamera->WorldToScreen(
            room.TeleportObelisk->GetNode().Position(), MinimapBehavior::Instance().Panel.MinimapImage->Bounds());
    };
    const Vec2 middle = MinimapBehavior::Instance().Panel.MinimapImage->Bounds().Centre();
    // An obelisk 150 right of the middle is dragged 150 to the left, which brings it to the middle
    // before the tap.
    if (Distance(onMap(), middle) > 100.0f) Drag("MinimapImage", middle - onMap());
    TapAt(onMap());
    // Compares addresses, so the room must be the dungeon's own object and not a copy.
    if (!RunUntil([&] { return Dungeon().CurrentDungeonRoomManager == &room && !DungeonGameManager::IsTeleporting(); }))
        throw Playtest::Failure("the obelisk did not answer");
}

void PlayedGame::TapMenu(std::string_view button) {
    if (!UIManager::Instance().MenuButtonsContainer->IsActiveSelf()) Tap("MenuButton");
    Run(Moment);
    Tap(button);
    Run(Moment);
}

void PlayedGame::LeaveRun() {
    TapMenu("SettingButton");
    Tap("ReturnToCharacterSelectionButton");
    Run(Moment);
}

} // namespace MyScript
