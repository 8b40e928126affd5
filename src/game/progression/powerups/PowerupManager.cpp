/*
 * Keeps the level of each powerup held in the run and passes the resulting stat values on to the
 * buff registries. `AddPowerup` serves starting grants and picked cards alike: it raises the
 * level, refreshes the row in the owned list, updates the stat caches and heals for new maximum
 * health. Starting grants and the bronze payout wait for events, and a game reset clears levels
 * and rows together.
 */
#include "game/progression/powerups/PowerupManager.h"

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/storage/Config.h"
#include "game/characters/player/Player.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/GetManager.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/frontend/CharacterSelectionManager.h"
#include "game/frontend/SettingManager.h"
#include "game/progression/cards/PowerupCards.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/progression/powerups/PowerupInfoContainerReference.h"
#include "game/progression/powerups/PowerupReference.h"
#include "game/stats/StatsManager.h"

namespace MyScript {
namespace {

const Engine::Prefab<PowerupInfoContainerReference> RowTemplate{"OwnedPowerup", PowerupInfoContainerReference::Build};

/// Null before the first run.
const PowerupBaseStats* FindHerosOwnBonus() {
    const Player* hero = GetManager::Player();
    return hero && hero->PlayerStatsSo ? &hero->PlayerStatsSo->PowerupBaseStats : nullptr;
}

/// New maximum health comes filled.
void HealByGain(const FullIncrementStat& maximumHealth, int oldLevel, int newLevel) {
    // Level 0 counts as no health at all, so the first raise heals the full value. If the stat
    // gives 20 at level 1 and 35 at level 2, the first raise heals 20 and the second 15.
    const float before = oldLevel == 0 ? 0.0f : maximumHealth.GetStatValue(oldLevel);
    Player* hero = GetManager::Player();
    Events::PlayerHeal::Trigger(maximumHealth.GetStatValue(newLevel) - before, hero ? &hero->GetNode() : nullptr,
                                HealingSourceType::Powerup);
}

void GrantStartingPowerups() {
    for (const PowerupType type : Engine::Members<PowerupType>()) {
        if (PowerupCards::IsEquipped(type)) PowerupManager::AddPowerup(type, PowerupCards::GetPowerupCardLevel(type));
    }
    // These add to what the cards gave. A card at level 2 and a starting bonus of 1 for the same
    // powerup begin the run at level 3.
    for (const PowerupBaseStats* bonus : PowerupManager::GetHeroBonuses()) {
        for (const auto& [type, level] : bonus->StartingPowerups) PowerupManager::AddPowerup(type, level);
    }
}

void PayBronzeReserve() {
    constexpr PowerupType Reserve = PowerupType::BronzeReserve;
    constexpr float ToastSeconds = 4.0f;
    // Without the powerup there is neither a payment nor a toast.
    if (!PowerupManager::IsPowerupAvailable(Reserve)) return;

    float amount = AddPercentage(PowerupManager::GetCustomPowerupStatValue(Reserve, 0),
                                 OtherBuffStats::Get(OtherBuffStatType::BronzeBonus));

    // The floors of the endless mode are far shorter.
    if (DifficultyManager::IsEndlessMode()) amount /= 3.0f;
    CurrencyManager::AddCurrency(CurrencyType::Bronze, amount, CurrencySourceType::PowerupBronzeReserve);
    Events::ToastDisplayer::Trigger(CurrencyType::Bronze, amount, PowerupManager::GetTitleLocalizeTerm(Reserve), true,
                                    LayoutPositionType::BottomLeft, false, ToastSeconds);
}

} // namespace

PowerupManager::PowerupManager() : StatsSo(Engine::LoadConfig<PowerupStatsSo>("config/progression/powerups.json")) {}

void PowerupManager::OnCreate() {
    const GameManager::SetUpScope setUp;
    // The layout editor moves this same widget, so the buttons must not hide or show it while the
    // layout is being adjusted.
    const auto toggleList = [this] {
        if (!SettingManager::IsAdjustingUI()) Panel.ActivePowerupObj->SetShown(!Panel.ActivePowerupObj->IsShown());
    };
    Panel.PowerupButton->OnClick.Connect(*this, toggleList);
    Panel.CloseButton->OnClick.Connect(*this, toggleList);
}

void PowerupManager::OnEnable() {
    Listen<Events::GameManagerResetGame>([this] { Reset(); });
    // In the tutorial the button waits for the `CheckPowerup` step, which `PowerupOffer` triggers
    // after a pick made during the `Powerup` step.
    Listen<Events::DungeonOnAfterGenerated>([this] {
        if (!DifficultyManager::IsTutorial()) Panel.PowerupButton->SetShown(true);
    });
    Listen<Events::TutorialOnStateChanged>([this](const auto& step) {
        if (step.NewState == TutorialStateType::CheckPowerup) Panel.PowerupButton->SetShown(true);
    });
    Listen<Events::DungeonOnFirstLevelGenerated>([] { GrantStartingPowerups(); });
    Listen<Events::PowerupOnBronzeReserveTrigger>([] { PayBronzeReserve(); });
}

Engine::Color PowerupManager::GetPowerupRarityColor(PowerupType type) {
    return GetManager::RarityColor(GetPowerupRarirtyType(type));
}

std::string PowerupManager::GetTitleLocalizeTerm(PowerupType type) {
    return fmt::format("Powerup/Title/{}", type);
}

std::string PowerupManager::GetTitleLocalizeText(PowerupType type) {
    return Engine::Localization::Translate(GetTitleLocalizeTerm(type));
}

std::string PowerupManager::GetDescriptionLocalizeText(PowerupType type) {
    return fmt::format("Powerup/Description/{}", type);
}

std::string PowerupManager::GetDescriptionText(PowerupType type) {
    std::string lines;
    // Values are read at the run level, which is 0 for a powerup that is not held. Each line ends
    // in a line break, the last one included.
    BaseStats(type).EachStat([&](auto statType, const FullIncrementStat& stat) {
        lines +=
            fmt::format("{} {}{}\n", StatsManager::GetStatTypeTranslationText(statType, LocalizeTextType::Title, true),
                        Engine::NumberText::Plain(stat.GetStatValue(GetPowerupLevel(type))),
                        StatsManager::GetStatUnitTypeText(statType, true));
    });
    return lines;
}

std::string PowerupManager::GetPowerupMaxLevelText(PowerupType type) {
    // A maximum of 5 reads "5", while 0 or less reads "--".
    return GetPowerupMaxLevel(type) > 0 ? std::to_string(GetPowerupMaxLevel(type)) : "--";
}

void PowerupManager::SetPowerupContainer(PowerupReference& reference, PowerupType type, int level) {
    reference.UpdateUI(type, level);
}

float PowerupManager::GetCustomPowerupStatValue(PowerupType type, int index) {
    const auto& stats = BaseStats(type).CustomStats;
    // A bad index is logged and gives 0. A powerup that is not held is still read, at level 0;
    // `GetHeldPowerupStatValue` lets a caller tell that case apart.
    if (index >= 0 && index < std::ssize(stats)) return stats[index].GetStatValue(GetPowerupLevel(type));
    Engine::Log::Error("Index out of range: {}", index);
    return 0.0f;
}

std::optional<float> PowerupManager::GetHeldPowerupStatValue(PowerupType type, int index) {
    if (!IsPowerupAvailable(type)) return std::nullopt;
    return GetCustomPowerupStatValue(type, index);
}

bool PowerupManager::IsPowerupValidWithCharacter(PowerupType type) {
    const PowerupBaseStats* hero = FindHerosOwnBonus();
    // Until there is a hero with stats, every powerup counts as valid.
    return !hero || !Engine::Contains(hero->IgnorePowerups, type);
}

bool PowerupManager::IsPowerupValidWithCharacter(std::span<const PowerupType> types) {
    // An empty list is valid, and a single ignored powerup makes the whole list invalid.
    return std::ranges::all_of(types, [](PowerupType type) { return IsPowerupValidWithCharacter(type); });
}

std::vector<const PowerupBaseStats*> PowerupManager::GetHeroBonuses() {
    std::vector<const PowerupBaseStats*> bonuses;
    // The level bonuses follow the selected hero, but the last entry comes from the current player
    // and is left out while there is none.
    const CharacterType hero = CharacterSelectionManager::CurrentSelectedCharacter();
    for (const auto& row : CharacterProgressionManager::GetReachedLevels(hero)) bonuses.push_back(&row.Powerup);
    if (const PowerupBaseStats* own = FindHerosOwnBonus()) bonuses.push_back(own);
    return bonuses;
}

void PowerupManager::AddPowerupLevel(PowerupType type, int levels) {
    // The sum is made in 64 bits and then brought back into range, so a level near the top of
    // `int` cannot wrap round to a negative one.
    SetPowerupLevel(type, Engine::SaturateToInt(std::int64_t{GetPowerupLevel(type)} + levels));
}

void PowerupManager::AddPowerup(PowerupType type, int level) {
    // A powerup that the hero ignores is dropped here without a message, even when a card or a
    // starting bonus grants it. Level 0 must stop here too, or `ShowOwned` would add a row for a
    // powerup that is not held.
    if (level == 0 || !IsPowerupValidWithCharacter(type)) return;
    // Has to be read before the raise, because the heal is the difference between the two levels.
    const int oldLevel = GetPowerupLevel(type);
    AddPowerupLevel(type, level);
    // Read back instead of adding `level` to `oldLevel`, since the stored sum may have been
    // limited.
    const int newLevel = GetPowerupLevel(type);
    Instance().ShowOwned(type);

    BaseStats(type).EachStat([&]<class StatType>(StatType statType, const FullIncrementStat& stat) {
        // Passes the whole value at the new level, not the gain over the old one.
        BuffRegistry<StatType>::UpdatePowerupCache(type, statType, stat.GetStatValue(newLevel));
    });
    // Comes after the caches, so the new maximum is registered before the heal is triggered.
    if (const auto* health = BaseStats(type).CharacterStats.Find(CharacterStatType::MaximumHealth)) {
        HealByGain(*health, oldLevel, newLevel);
    }
}

void PowerupManager::ShowOwned(PowerupType type) {
    // A new type gets an empty entry here, and a row is spawned to fill it. Later raises find that
    // row and only rewrite it, so a type never has two. The level must already be raised, as the
    // row shows what is stored.
    auto& row = _activePowerupReferences[type];
    if (!row) row = Engine::Pool::Spawn(RowTemplate, *Panel.ActivePowerupContent);
    row->UpdateUI(type, GetPowerupLevel(type));
    Panel.EmptyText->SetShown(false);
}

void PowerupManager::Reset() {
    _levels.Clear();
    // The references must go along with the rows. One left behind would make `ShowOwned` write to
    // a despawned row instead of spawning a new one.
    _activePowerupReferences.Clear();
    Engine::Pool::DespawnChildren(*Panel.ActivePowerupContent);
    Panel.EmptyText->SetShown(true);
    Panel.PowerupButton->SetShown(false);
    Panel.ActivePowerupObj->SetShown(false);
}

} // namespace MyScript
