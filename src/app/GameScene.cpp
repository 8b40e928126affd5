#include "app/GameScene.h"

#include "engine/physics/Physics.h"
#include "engine/ui/Ui.h"
#include "game/characters/enemy/EnemyManager.h"
#include "game/characters/player/PlayerReference.h"
#include "game/characters/player/PlayerWeaponManager.h"
#include "game/core/GameManager.h"
#include "game/core/GetManager.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/minimap/MinimapBehavior.h"
#include "game/core/modals/ModalManager.h"
#include "game/core/modals/SaveFailureNotice.h"
#include "game/core/save/SaveSystem.h"
#include "game/core/services/CameraManager.h"
#include "game/core/services/SoundManager.h"
#include "game/core/services/TutorialManager.h"
#include "game/core/time/TimeManager.h"
#include "game/core/ui/UIManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/dungeon/economy/RewardToastDisplayer.h"
#include "game/dungeon/economy/shop/ShopManager.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/dungeon/modes/EndlessGameMode.h"
#include "game/frontend/Backdrop.h"
#include "game/frontend/CharacterSelectionManager.h"
#include "game/frontend/MainMenuManager.h"
#include "game/frontend/SettingManager.h"
#include "game/frontend/online/ServerManager.h"
#include "game/frontend/settings/HudLayoutEditor.h"
#include "game/items/ItemManager.h"
#include "game/items/detail/ItemDetailModal.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/inventory/InventoryStats.h"
#include "game/items/inventory/InventoryUI.h"
#include "game/items/projectiles/ProjectileManager.h"
#include "game/items/weapons/WeaponTemplates.h"
#include "game/progression/buffs/PermanentBuffManager.h"
#include "game/progression/buffs/PermanentBuffScreen.h"
#include "game/progression/cards/PowerupCardDetail.h"
#include "game/progression/cards/PowerupCardScreen.h"
#include "game/progression/cards/PowerupCards.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/progression/experience/ExperienceManager.h"
#include "game/progression/experience/ProgressionScreen.h"
#include "game/progression/powerups/PowerupManager.h"
#include "game/progression/powerups/PowerupOffer.h"
#include "game/progression/quests/QuestAchievementManager.h"
#include "game/progression/quests/QuestScreen.h"
#include "game/stats/Statistics.h"
#include "game/stats/StatsManager.h"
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
    managers.Add<TimeManager>();
    managers.Add<SoundManager>();
    managers.Add<CameraManager>();
    managers.Add<EffectManager>();
    managers.Add<UIManager>();
    managers.Add<ModalManager>();
    managers.Add<SaveFailureNotice>();
    managers.Add<RewardToastDisplayer>();
    managers.Add<SettingManager>();
    managers.Add<ServerManager>();

    // The HUD hears of a new floor or a reset last, and so shows what the others have made of it.
    managers.Add<PlayerReference>();
    managers.Add<PlayerWeaponManager>();
    managers.Add<MinimapBehavior>();

    managers.Add<StatsModification>();
    managers.Add<CharacterStats>();
    managers.Add<OtherBuffStats>();
    managers.Add<WeaponBuffStats>();
    managers.Add<WeaponSpecialBuffStats>();
    managers.Add<StatsManager>();
    managers.Add<Statistics>();
    managers.Add<DamageTextManager>();
    managers.Add<CurrencyManager>();
    managers.Add<DifficultyManager>();
    managers.Add<ItemManager>();
    managers.Add<ProjectileManager>();
    managers.Add<WeaponTemplates>();
    managers.Add<EnemyManager>();
    managers.Add<DungeonRealtimeData>();

    // The inventory resets first, while the registries and the run data that it writes to still stand.
    managers.Add<InventoryStats>();
    managers.Add<Inventory>();
    managers.Add<InventoryUI>();
    managers.Add<ItemDetailModal>();

    managers.Add<ExperienceManager>();
    managers.Add<CharacterProgressionManager>();
    managers.Add<ProgressionScreen>();
    managers.Add<PowerupManager>();
    managers.Add<PowerupOffer>();
    managers.Add<PowerupCards>();
    managers.Add<PowerupCardScreen>();
    managers.Add<PermanentBuffManager>();
    managers.Add<PermanentBuffScreen>();
    managers.Add<QuestAchievementManager>();
    managers.Add<QuestScreen>();

    // A new floor reaches the tutorial first, then the floor's own managers, the endless mode and the run data.
    managers.Add<EndlessGameMode>();
    managers.Add<DungeonGameManager>();
    managers.Add<ShopManager>();
    managers.Add<TutorialManager>();

    // The hero selection's set-up reads the tables of those above. The menu comes last, so that on the way back to it
    // the hero sees the reset before it is despawned.
    managers.Add<CharacterSelectionManager>();
    managers.Add<MainMenuManager>();
}

void AddHud(Node& layer) {
    const HudPanel& hud = PlayerReference::Instance().Panel = HudPanel::Build(layer);
    ExperienceManager::Instance().Panel = ExperiencePanel::Build(*hud.ExperienceSlot, *hud.LevelSlot);
    DungeonRealtimeData::Instance().CharacterSpecialSkillInfoContent = hud.SkillSlot->GetNode();
    ItemManager::Instance().ExperiencePanel = ItemExperiencePanel::Build(layer);

    DungeonGameManager::Instance().Panel = BossBarPanel::Build(layer);

    EndlessGameMode::Instance().Hud = EndlessHud::Build(layer);
}

void AddMenu(Node& layer) {
    MainMenuManager::Instance().Panel = MainMenuPanel::Build(layer);
    Node& steps = *MainMenuManager::Instance().Panel.Steps;
    CharacterSelectionManager::Instance().Panel = CharacterSelectionPanel::Build(steps);
    ProgressionScreen::Instance().Panel =
        ProgressionPanel::Build(*CharacterSelectionManager::Instance().Panel.ProgressionSlot);
    DifficultyManager::Instance().Panel = DifficultyPanel::Build(steps);
    PermanentBuffScreen::Instance().Panel = PermanentBuffPanel::Build(steps);
    PowerupCardScreen::Instance().Panel = PowerupCardPanel::Build(steps);
}

void AddPanels(Node& layer) {
    RewardToastDisplayer::Instance().BuildRewardColumn(layer);
    CurrencyManager::Instance().Bar = CurrencyBar::Build(layer);

    UIManager::BuildMenuButtons(layer);

    // The open map dims the purse and the menu buttons as a window does, but the side panels stand on the corner map.
    MinimapBehavior::Instance().Panel = MinimapPanel::Build(layer);

    StatsManager::Instance().Panel = StatsPanel::Build(layer);
    Statistics::Instance().Panel = StatisticsPanel::Build(layer);

    PowerupManager::Instance().Panel = OwnedPowerupsPanel::Build(layer);

    InventoryUI::Instance().Panel = InventoryPanel::Build(layer);
    ShopManager::Instance().Panel = ShopPanel::Build(layer);

    RewardToastDisplayer::Instance().KeepNoticesClearOf(
        {*StatsManager::Instance().Panel.GlobalStatsObj, *Statistics::Instance().Panel.Obj,
         *PowerupManager::Instance().Panel.ActivePowerupObj, *InventoryUI::Instance().Panel.InventoryObj,
         *ShopManager::Instance().Panel.ShopObj, *MinimapBehavior::Instance().Panel.MinimapButton});
}

void AddWindows(Node& layer) {
    ItemManager::Instance().Panel = AllItemsPanel::Build(layer);

    QuestAchievementManager::Instance().Panel = QuestPanel::Build(layer);

    PowerupCardScreen::Instance().GetPanel = PowerupCardGetPanel::Build(layer);
    PowerupCardDetail::Build(layer);

    // The tutorial speaks over the offer. A notice outlasts a pause, so the windows that follow cover it.
    PowerupOffer::Instance().Panel = PowerupOfferPanel::Build(layer);
    RewardToastDisplayer::Instance().BuildNoticeColumn(layer);

    DungeonRealtimeData::Instance().Panel = RunEndPanel::Build(layer);
    ServerManager::Instance().Leaderboard = LeaderboardPanel::Build(layer);

    ItemDetailModal::Instance().Panel = ItemDetailPanel::Build(layer);

    SettingManager::Instance().Panel = SettingsPanel::Build(layer);
    ServerManager::Instance().GameData = GameDataPanel::Build(*SettingManager::Instance().Panel.GameDataSlot);
    SettingManager::Instance().LayoutEditor = HudLayoutEditor::Build(layer);
}

void AddOverlays(Node& layer) {
    ModalManager::Instance().ModalContainerTransform = layer.AddChild("Modals");

    BuildLoadingScreen(layer);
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
