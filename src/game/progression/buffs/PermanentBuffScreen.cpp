/*
 * Fills the buff panel with one row for each buff and keeps rows, prices and balance in step with
 * `PermanentBuffManager`. `OnCreate` adds the rows and connects the buttons, and `OnEnable`
 * subscribes to the events that repaint them. Taps and holds go to the manager, and the new
 * numbers are drawn when a change event comes back. The panel must be built before `OnCreate`,
 * because the rows go into its columns.
 */
#include "game/progression/buffs/PermanentBuffScreen.h"

#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/core/KorvUtils.h"
#include "game/core/modals/ModalManager.h"
#include "game/core/ui/RowReferences.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/progression/buffs/PermanentBuffContainerReference.h"
#include "game/progression/buffs/PermanentBuffManager.h"
#include "game/stats/StatsManager.h"

namespace MyScript {
namespace {

using Buffs = PermanentBuffManager;

std::string ValueText(auto type, int level) {
    return KorvUtils::StatToStr(Buffs::GetValue(type, level)) + StatsManager::GetStatUnitTypeText(type, true);
}

/// A new player has nothing to spend yet, and is spared the step.
bool IsPremature() {
    // Both conditions must hold, so a tutorial player who already has some of the currency still
    // gets the step.
    return DifficultyManager::IsTutorial() && CurrencyManager::GetCurrency(Buffs::GetUpgradeCurrency()) == 0.0f;
}

} // namespace

template <class StatType>
void PermanentBuffScreen::AddRow(StatType type) {
    using enum LocalizeTextType;
    // The choice hangs on the family alone: weapon stats take their sentence from `Global`, the
    // other two from `Description`.
    constexpr LocalizeTextType Sentence = std::is_same_v<StatType, WeaponStatType> ? Global : Description;
    const BaseBuffStat& buff = Buffs::BaseStat(type);

    auto& row = PermanentBuffContainerReference::Build(Panel.ContentOf(type), fmt::format("{}Buff", type), buff.Icon);
    // Even an inactive buff gets its row and its map entry, merely switched off, so that `RowOf`
    // can find it later.
    std::get<Rows<StatType>>(_rows)[type] = row;
    row.SetActive(buff.IsActive);
    row.TitleLocalize->SetTerm(StatsManager::GetStatTypeLocalizeTerm(type, Title, true));
    row.DescriptionLocalize->SetTerm(StatsManager::GetStatTypeLocalizeTerm(type, Sentence, true));

    const auto buy = [&row, type] {
        Buffs::OnUpgradeButtonClick(type);
        row.UIFlashImage->TriggerFlashEffect();
    };
    auto& cost = *row.CostButtonReference;
    // The click that ends a long press is dropped here, or a hold would buy one level more than
    // its own steps did.
    cost.Button->OnClick.Connect(*this, [&cost, buy] {
        if (!cost.HasHeld()) buy();
    });
    // The start of a hold and its repeats share this handler. `CanUpgrade` is asked anew at each
    // step, so a hold stops buying as soon as the answer is no longer `None`.
    cost.OnHoldStart = cost.OnHoldEvent = [buy, type] {
        if (Buffs::CanUpgrade(type) == ErrorType::None) buy();
    };
}

void PermanentBuffScreen::UpdateSingle(auto type) {
    const PermanentBuffContainerReference& row = RowOf(type);
    const int level = Buffs::GetLevel(type);
    row.LevelText->SetText(std::to_string(level));
    row.DescriptionLocalize->SetParameter(
        "value", Engine::RichText::Colored(ValueText(type, level), GetManager::Colors().NormalColor));
    // The sum is made in 64 bits, because `level + 1` would overflow an int at 2147483647. The
    // text is set even at the top level, where the next line hides it.
    row.NextLevelValueText->SetText(ValueText(type, Engine::SaturateToInt(level + 1LL)));
    row.NextLevelObj->SetShown(!Buffs::IsMaxLevel(type));
    Purchase::ShowPrice(*row.CostButtonReference, Buffs::GetUpgradeCurrency(), Buffs::GetUpgradeCost(type),
                        Buffs::CanUpgrade(type));
}

void PermanentBuffScreen::OnCreate() {
    Buffs::EachBuff([this](auto type) { AddRow(type); });
    Panel.ResetStatsContainerReference->Button->OnClick.Connect(*this, Buffs::OnResetStatsButtonClick);
    Panel.InfoButton->OnClick.Connect(*this, [] {
        ModalManager::CreateTextModal("UI/Permanent Buff/Permanent Buff", "UI/Permanent Buff/Description");
    });
}

void PermanentBuffScreen::OnEnable() {
    Listen<Events::MainMenuOnStateChanged>([this](const auto& step) {
        // Visibility must be set before `UpdateAll`, which returns at once while the panel is
        // hidden.
        Panel.Obj->SetShown(step.NewState == MainMenuState::PermanentBuffSelection && !IsPremature());
        UpdateAll();
    });

    // A stat change repaints its own row and the reset area. The other rows, whose prices may have
    // become too high, wait for the gold event below.
    const auto updateRow = [this](const auto& change) {
        UpdateSingle(change.StatType);
        UpdateResetStatsCost();
    };
    Listen<Events::PermanentBuffOnWeaponStatChanged>(updateRow);
    Listen<Events::PermanentBuffOnCharacterStatChanged>(updateRow);
    Listen<Events::PermanentBuffOnOtherStatChanged>(updateRow);
    Listen<Events::CurrencyManagerGoldChanged>([this] { UpdateAll(); });
}

void PermanentBuffScreen::UpdateResetStatsCost() {
    const CurrencyType currency = Buffs::GetUpgradeCurrency();
    Purchase::ShowPrice(*Panel.ResetStatsContainerReference, currency, Buffs::GetResetStatsCost(),
                        Buffs::CanResetStats());
    Panel.TotalGoldSpentContainerReference->Initialization(CurrencyManager::GetCurrencySprite(currency),
                                                           std::to_string(Buffs::GetResetStatsRefund()));
}

void PermanentBuffScreen::UpdateAll() {
    // Changes are skipped while hidden, and showing the step catches up on them.
    if (!Panel.Obj->IsShown()) return;
    Buffs::EachBuff([this](auto type) { UpdateSingle(type); });
    UpdateResetStatsCost();
    Purchase::ShowBalance(*Panel.GoldInfoContainerReference, Buffs::GetUpgradeCurrency());
}

} // namespace MyScript
