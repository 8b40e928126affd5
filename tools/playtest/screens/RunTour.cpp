/*
 * Plays three runs through the game and adds pictures of the screens to the album: one that clears
 * each floor, one in endless mode that ends with the hero's death, and the tutorial. `Enter`
 * carries the hero by setting a position and triggering the room event, and fights are cut short
 * by killing the enemies that remain. The driver supplies taps and passing time. The order of the
 * tours matters little, but each must leave through the character selection, because the next one
 * starts a run from there.
 */
#include "engine/levels/GeneratedLevel.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/characters/MyCharacterHealth.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerHealth.h"
#include "game/config/enemies/EnemyStatsSO.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/core/interaction/BaseInteractable.h"
#include "game/core/services/TutorialManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/economy/shop/ShopItemUIReference.h"
#include "game/dungeon/economy/shop/ShopManager.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"
#include "game/items/inventory/InventoryUI.h"
#include "game/progression/experience/ExperienceManager.h"
#include "game/progression/powerups/PowerupOffer.h"
#include "playtest/bot/Bot.h"
#include "playtest/screens/Tour.h"

namespace Playtest {

using namespace Engine;
using namespace MyScript;

namespace {

PlayerHealth& HeroHealth() {
    return *GetManager::Player()->PlayerHealth;
}

bool IsOfferOpen() {
    return !PowerupOffer::Instance().ActiveReferences().empty();
}

// An empty list becomes a `Failure` that names it, so callers can tap the result without a check
// of their own.
Widget& FirstIn(std::string_view list) {
    const auto rows = FindWidget(list).GetNode().ChildRefs<Widget>();
    if (rows.empty()) throw Failure(fmt::format("{} is empty", list));
    return *rows.front();
}

/// Carries the hero to the floor's first room of that type.
DungeonRoomManager& Enter(DungeonRoomType type) {
    for (const auto& room : DungeonGameManager::Instance().RoomManagers) {
        if (room->Room.Type != type) continue;
        // The hero is moved before the event goes out, so whatever answers it finds the hero
        // already in the room.
        GetManager::Player()->GetNode().SetPosition(room->GetPlayerSpawnPosition());
        Events::DungeonOnRoomEnter::Trigger(room->RoomInstance, &*room);
        return *room;
    }
    throw Failure(fmt::format("the floor has no room of type {}", type));
}

class RunTour {
public:
    RunTour(Driver& driver, Album& album) : _driver(driver), _album(album) {}

    void PlayAllFloors() {
        _driver.StartRun();
        _album.Add("entrance");
        VisitOffer();
        // Floors count from 1 to match the picture names. With three floor assets the pictures run
        // from floor-1-fight to floor-3-boss.
        for (int floor = 1; floor <= std::ssize(DungeonGameManager::Instance().DungeonFloorDataSos); ++floor) {
            _driver.RunToFloor();
            Fight(DungeonRoomType::NormalEnemy, fmt::format("floor-{}-fight", floor));
            if (floor == 1) {
                // This relies on the power-up picked in `VisitOffer`, since `FirstIn` throws when
                // the list of owned ones is empty.
                VisitPanels();
                VisitShop();
            }
            Fight(DungeonRoomType::Boss, fmt::format("floor-{}-boss", floor));
            _driver.Run(2.0f);
            Enter(DungeonRoomType::Exit);
        }
        _driver.Run(2.0f);
        LeaveByRecap("recap-cleared");
    }

    void LoseEndless() {
        _driver.StartRun(CharacterType::Witch, DifficultyType::Endless);
        _album.Add("endless-shop");
        _driver.Tap("StartTheFloorButton");
        LetBotPlay(8.0);
        _album.Add("endless-fight");

        // `LetBotPlay` leaves the hero immune, which has to be undone before the fall.
        HeroHealth().ImmuneToDamage = false;
        // The condition does the killing itself. It is tried repeatedly, so a blow without effect
        // is followed by another until the revive state is reached.
        Await("the hero did not fall", [] {
            HeroHealth().Kill();
            return DungeonRealtimeData::CompleteState() == DungeonCompleteState::Revive;
        });
        _album.Add("fall");
        _driver.Run(1.0f);
        _album.Add("revive");
        _driver.Tap("ReviveRecapButton");
        LeaveByRecap("recap-endless");
    }

    void VisitTutorial() {
        _driver.StartRun(CharacterType::Knight, DifficultyType::Tutorial);
        _driver.Run(3.0f);
        _album.Add("tutorial");
        for (const TutorialStateType step : Members<TutorialStateType>()) {
            if (step == TutorialStateType::None) continue;
            TutorialManager::TriggerTutorial(step);
            _album.Proofread("tutorial");
        }

        // The loop above has stepped through the other states, so a fixed one is set before the
        // level-up brings an offer.
        TutorialManager::SetCurrentState(TutorialStateType::FirstEnemyRoom);
        LevelUp();
        _driver.Run(3.0f);
        _album.Add("tutorial-offer");
        PickPowerups();

        TapMenuButton(_driver, "SettingButton");
        _album.Add("settings-in-run");
        _driver.Tap("ReturnToCharacterSelectionButton");
        _driver.Run(2.0f);
    }

private:
    // A condition may act as well as look: callers kill enemies or the hero inside it. It must
    // therefore bear being called many times, and it has to come true within the limit of 30, or
    // the tour stops with the complaint.
    void Await(const char* complaint, const std::function<bool()>& condition) {
        if (!_driver.RunUntil(condition, 30.0f)) throw Failure(complaint);
    }

    void LetBotPlay(double seconds) {
        Bot(_driver, {.IsInvulnerable = true}).Play(seconds);
        // The immunity outlasts the bot's turn, so the hero survives the pictures and waits that
        // follow.
        HeroHealth().ImmuneToDamage = true;
        PickPowerups();
    }

    void LevelUp() { ExperienceManager::Instance().AddLevels(1); }

    void PickPowerups() {
        // Another offer may follow the one just taken, so this goes on until none is open. With
        // none open at the start it does nothing, which lets callers use it as a precaution.
        while (IsOfferOpen()) {
            _driver.Run(0.5f);
            _album.Proofread("offer");
            _driver.Tap(FirstIn("PowerupOffer/Content"));
        }
    }

    void VisitOffer() {
        _driver.Run(3.0f);
        LevelUp();
        _driver.Run(0.5f);
        _album.Add("offer");
        PickPowerups();
    }

    void KillWave(const DungeonRoomManager& room) {
        PickPowerups();
        // The loop runs over a copy, because a death may take the enemy out of the room's own
        // list.
        for (const auto& enemy : std::vector(room.RemainingEnemies)) enemy->GetMyCharacterHealth().Kill();
    }

    /// Gets past the waves that come before the boss, and puts the hero beside it.
    void MeetBoss(const DungeonRoomManager& room) {
        // Each try first looks for a boss and returns before `KillWave` if there is one, so the
        // boss itself is spared for the fight. Otherwise the present wave is killed, and a later
        // try sees what came next.
        Await("no boss came", [&] {
            for (const auto& enemy : room.RemainingEnemies) {
                if (!enemy->EnemyStatsSo->IsBoss()) continue;
                // The hero lands on the side of the boss that faces the room's centre, rather than
                // between it and a wall.
                GetManager::Player()->GetNode().SetPosition(
                    MoveTowards(enemy->GetPosition(), room.GetRoomCenterPosition(), 4.0f));
                return true;
            }
            KillWave(room);
            return false;
        });
    }

    void Fight(DungeonRoomType type, const std::string& name) {
        DungeonRoomManager& room = Enter(type);
        if (type == DungeonRoomType::Boss) MeetBoss(room);
        LetBotPlay(3.0);
        _album.Add(name);
        // Killing once is not enough when a room sends several waves, so each try kills whoever is
        // there and then asks whether the room is cleared.
        Await("a fight did not end", [&] {
            KillWave(room);
            return room.Cleared;
        });
        _driver.Run(0.5f);
        PickPowerups();
    }

    void VisitPanel(std::string_view button, std::string_view panel, std::string_view name) {
        TapMenuButton(_driver, button);
        _album.Add(name);
        _driver.Tap(fmt::format("{}/CloseButton", panel));
    }

    void VisitPanels() {
        _album.Add("room-cleared");
        VisitPanel("GlobalStatsButton", "GlobalStatsObj", "stats");
        VisitPanel("StatisticsButton", "StatisticsObj", "statistics");
        VisitPanel("InventoryButton", "InventoryObj", "inventory");

        TapMenuButton(_driver, "PowerupButton");
        _album.Add("owned-powerups");
        _driver.Tap(FirstIn("ActivePowerupContent"));
        _album.Add("owned-powerup");
        // The window of the single power-up was opened from the list, so it is closed before the
        // list.
        _driver.Tap("Modals/CloseButton");
        _driver.Tap("ActivePowerupObj/CloseButton");

        _driver.Tap("MinimapButton");
        _album.Add("map");
        _driver.Tap("CloseMinimapButton");
    }

    void VisitShop() {
        const Vec2 merchant = Enter(DungeonRoomType::Shop).Interactables.at(0)->GetNode().Position();
        GetManager::Player()->GetNode().SetPosition(merchant + Vec2{0.0f, -1.5f});
        _driver.Run(1.5f);
        _album.Add("merchant");
        // The tap goes a little above the merchant's position. Dividing by the scale factor turns
        // screen pixels into the canvas units that taps use.
        _driver.TapAt(Camera::Main()->WorldToScreen(merchant + Vec2{0.0f, 0.6f}) / Canvas::ScaleFactor());
        _album.Add("shop");

        _driver.Tap(*ShopManager::Instance().ShopItems().at(0)->UIReference->ItemButton);
        _album.Add("item-for-sale");
        _driver.Tap("ItemDetailModal/CloseButton");
        _driver.HoldAt(_driver.Reach(FirstIn("InventoryItemsContent")), 1.0f);
        _album.Add("item-owned");
        _driver.Tap("ItemDetailModal/CloseButton");
        _driver.Tap("ShopObj/CloseButton");
        // The inventory may still be open once the shop is closed, and its button is tapped only
        // in that case.
        if (InventoryUI::Instance().Panel.InventoryObj->IsActiveSelf()) _driver.Tap("InventoryObj/CloseButton");
    }

    void LeaveByRecap(std::string_view name) {
        _album.Add(name);
        _driver.Tap("CharacterSelectionButton");
        _driver.Run(2.0f);
    }

    Driver& _driver;
    Album& _album;
};

} // namespace

void TourRuns(Driver& driver, Album& album) {
    RunTour tour(driver, album);
    tour.PlayAllFloors();
    tour.LoseEndless();
    tour.VisitTutorial();
}

} // namespace Playtest
