#include "app/GameScene.h"

#include "engine/physics/Physics.h"
#include "engine/ui/Ui.h"
#include "game/characters/player/PlayerReference.h"
#include "game/characters/player/PlayerWeaponManager.h"
#include "game/core/GameManager.h"
#include "game/core/GetManager.h"
#include "game/core/modals/ModalManager.h"
#include "game/core/save/SaveSystem.h"
#include "game/core/services/SoundManager.h"
#include "game/core/ui/UIManager.h"
#include "game/dungeon/economy/shop/ShopManager.h"
#include "game/items/ItemManager.h"
#include "game/items/detail/ItemDetailModal.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/inventory/InventoryStats.h"
#include "game/items/inventory/InventoryUI.h"
#include "game/stats/damage/DamageTextManager.h"
#include "game/stats/registries/BuffRegistry.h"
#include "game/stats/registries/StatsModification.h"

namespace MyScript {
namespace {

void SetWhatTouchesWhat() {
    using namespace Layers;
    Engine::Physics::Instance().SetLayerMatrix({
        {Layers::Player, Obstacle},
        {Layers::Player, Layers::Enemy},
        {Layers::Player, Floor},
        {Layers::Player, Interactable},
        {Layers::Player, EnemyProjectile},
        {Layers::Enemy, Obstacle},
        {Layers::Enemy, Layers::Enemy},
        {Layers::Enemy, PlayerProjectile},
        {Obstacle, PlayerProjectile},
        {Obstacle, EnemyProjectile},
    });
}

/// The bus calls the newest listener first, so this order is part of the rules: of two managers that handle one event,
/// the one further down hears it first.
void AddManagers(Node& managers) {
    // GameManager switches state only after everyone else has answered, so the hero exists by the time it is Playing.
    managers.Add<GameManager>();
    managers.Add<GetManager>();
    managers.Add<SaveSystem>();
    // managers.Add<TimeManager>();
    managers.Add<SoundManager>();
    // managers.Add<CameraManager>();
    // managers.Add<EffectManager>();
    managers.Add<UIManager>();
    managers.Add<ModalManager>();
    // managers.Add<RewardToastDisplayer>();
    // managers.Add<SettingManager>();
    // managers.Add<ServerManager>();

    // The HUD hears of a new floor or a reset last, and so shows what the others have made of it.
    managers.Add<PlayerReference>();
    managers.Add<PlayerWeaponManager>();
    // managers.Add<MinimapBehavior>();

    managers.Add<StatsModification>();
    managers.Add<CharacterStats>();
    managers.Add<OtherBuffStats>();
    managers.Add<WeaponBuffStats>();
    managers.Add<WeaponSpecialBuffStats>();
    // managers.Add<StatsManager>();
    // managers.Add<Statistics>();
    managers.Add<DamageTextManager>();
    // managers.Add<CurrencyManager>();
    // managers.Add<DifficultyManager>();
    managers.Add<ItemManager>();
    // managers.Add<ProjectileManager>();
    // managers.Add<EnemyManager>();
    // managers.Add<DungeonRealtimeData>();

    // The inventory resets first, while the registries and the run data that it writes to still stand.
    managers.Add<InventoryStats>();
    managers.Add<Inventory>();
    managers.Add<InventoryUI>();
    managers.Add<ItemDetailModal>();

    // managers.Add<ExperienceManager>();
    // managers.Add<CharacterProgressionManager>();
    // managers.Add<PowerupManager>();
    // managers.Add<PermanentBuffManager>();
    // managers.Add<QuestAchievementManager>();

    // A new floor reaches the tutorial first, then the floor's own managers, the endless mode and the run data.
    // managers.Add<EndlessGameMode>();
    // managers.Add<DungeonGameManager>();
    managers.Add<ShopManager>();
    // managers.Add<TutorialManager>();

    // The hero selection's set-up reads the tables of those above. The menu comes last, so that on the way back to it
    // the hero sees the reset before it is despawned.
    // managers.Add<CharacterSelectionManager>();
    // managers.Add<MainMenuManager>();
}

void AddHud(Node& layer) {
    PlayerReference::Instance().Panel = HudPanel::Build(layer);
    ItemManager::Instance().ExperiencePanel = ItemExperiencePanel::Build(layer);

    // (boss bar, minimap)

    // (endless HUD)
}

void AddMenu([[maybe_unused]] Node& layer) {
    // (menu frame; the four step panels go inside it)
}

void AddPanels(Node& layer) {
    // (currencies)

    UIManager::BuildMenuButtons(layer);

    // StatsManager::Instance().Panel = StatsPanel::Build(layer);
    // Statistics::Instance().Panel = StatisticsPanel::Build(layer);

    // (owned powerups)

    InventoryUI::Instance().Panel = InventoryPanel::Build(layer);
    ShopManager::Instance().Panel = ShopPanel::Build(layer);
}

void AddWindows([[maybe_unused]] Node& layer) {
    ItemManager::Instance().Panel = AllItemsPanel::Build(layer);

    // (quests, leaderboard)

    // (powerup offer)

    // (revive and recap)

    ItemDetailModal::Instance().Panel = ItemDetailPanel::Build(layer);

    // (settings)
}

void AddOverlays(Node& layer) {
    // (toasts)

    ModalManager::Instance().ModalContainerTransform = layer.AddChild("Modals");

    // (screen fade and loading screen)
}

/// Back to front.
void AddScreens(Node& screens) {
    AddHud(Engine::Ui::Layer(screens, "Hud"));
    AddMenu(Engine::Ui::Layer(screens, "Menu"));
    AddPanels(Engine::Ui::Layer(screens, "Panels"));
    AddWindows(Engine::Ui::Layer(screens, "Windows"));
    AddOverlays(Engine::Ui::Layer(screens, "Overlays"));
}

} // namespace

void BuildGame(Node& game) {
    SetWhatTouchesWhat();
    AddManagers(game.AddChild("Managers"));

    Node& screens = game.AddChild("Canvas");
    screens.Add<Engine::Canvas>();
    AddScreens(screens);
}

} // namespace MyScript
