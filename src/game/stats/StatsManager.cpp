/*
 * Builds the rows of the stats panel and passes changed totals on to the heroes' damage bonuses
 * and to game events. `OnStart` spawns the rows and connects them to the shared stat registries,
 * and from then on signals do the work. The health and speed events that `OnEnable` listens to
 * write into rows made by `AddCharacterRows`, so they must not arrive before `OnStart` has run. A
 * game reset writes the bonus and character rows again and hides the panel with its button.
 */
#include "game/stats/StatsManager.h"

#include "engine/base/NumberText.h"
#include "engine/storage/Config.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/KorvUtils.h"
#include "game/core/ui/UIManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/frontend/SettingManager.h"
#include "game/stats/registries/StatsModification.h"

namespace MyScript {
namespace {

// The hero rows are added in this order. The terms are spelled out because the Witch's breaks the
// pattern of the others.
constexpr std::pair<CharacterType, std::string_view> HeroRowTerms[] = {
    {CharacterType::Knight, "Stat/Knight/Knight Weapon Damage"},
    {CharacterType::Dwarf, "Stat/Dwarf/Dwarf Weapon Damage"},
    {CharacterType::Lyra, "Stat/Lyra/Lyra Weapon Damage"},
    {CharacterType::Barbarian, "Stat/Barbarian/Barbarian Weapon Damage"},
    {CharacterType::Witch, "Stat/Witch/Witch Damage"},
    {CharacterType::Assassin, "Stat/Assassin/Assassin Weapon Damage"},
    {CharacterType::Elf, "Stat/Elf/Elf Weapon Damage"},
};

/// Two decimals at most, which also hides the crumbs that shares leave in a total as they come and go.
std::string TextOf(float value) {
    // 12.3456 becomes 1234.56, rounds to 1235 and is shown as 12.35.
    return Engine::NumberText::Plain(std::round(value * 100.0f) / 100.0f);
}

/// Most bonuses are 0 in any one run, so those rows step back and let the others be found.
void ShowTotal(GlobalStatContainerReference& row, float total, std::string_view unit) {
    const std::string text = TextOf(total);
    row.ValueText->SetText(fmt::format("{}{}", text, unit));
    // Compares the text and not the total, so a leftover of 0.003, which reads as 0, dims the row
    // just as an exact 0 does.
    row.Root().Alpha = text == "0" ? 0.55f : 1.0f;
}

/// Calls the listener with the total as it is now, and then with every change.
template <class StatType>
void Follow(StatTotals<StatType>& totals, StatType type, const Engine::Object& owner, auto listener) {
    // Without this first call, a row would keep its spawned text until the total next changed.
    listener(type, totals.At(type).Value());
    totals.At(type).OnValueChanged.Connect(owner, listener);
}

void RelayOtherBuff(OtherBuffStatType type, float total) {
    using enum OtherBuffStatType;
    // Only these five are announced. Others, such as the damage bonuses by weapon kind or enemy
    // class, are read from the registry when a value or a hit is worked out.
    switch (type) {
        case EnemyHealth: return Events::StatsOnEnemyHealthChanged::Trigger(total);
        case EnemyMovementSpeed: return Events::StatsOnEnemyMovementSpeedChanged::Trigger(total);
        case EnemyAttackDamage: return Events::StatsOnEnemyAttackDamageChanged::Trigger(total);
        case EnemyArmor: return Events::StatsOnEnemyArmorChanged::Trigger(total);
        case ItemPrice: return Events::StatsOnItemPriceChanged::Trigger(total);
        default: return;
    }
}

/// Kept for every hero, whichever is selected.
void ConvertToDamage(CharacterType hero, float total) {
    // A rate of 0.5 and a total of 40 give 20, which a hit later takes as a percentage. The rate
    // is asked for on each call, so milestones reached since the last one are counted.
    DungeonRealtimeData::SetHeroWeaponDamage(hero, StatsManager::GetDamageConversionRate(hero) * total);
}

StatContainerReference& AddStatRow(Node& parent, std::string_view term) {
    auto& row = Engine::Pool::Spawn(UIManager::StatContainerReference, parent);
    row.Show(term, "0");
    return row;
}

} // namespace

StatsManager::StatsManager() : StatsSo(Engine::LoadConfig<struct StatsSo>("config/stats/stats.json")) {}

void StatsManager::OnEnable() {
    using namespace Events;
    Listen<GameManagerResetGame>([this] { OnResetGame(); });
    Listen<DungeonOnAfterGenerated>([this] { Panel.GlobalStatsButton->SetShown(!DifficultyManager::IsTutorial()); });
    Listen<PlayerOnHealthChanged>([this](const auto& event) {
        // Puts the current health beside the maximum, in the same row to which
        // `OnCharacterStatValueChanged` writes the plain total.
        ShowCharacterStat(CharacterStatType::MaximumHealth,
                          KorvUtils::NumToStr(event.CurrentHealth) + " / " + KorvUtils::NumToStr(event.MaximumHealth));
    });
    Listen<PlayerOnMovementSpeedChanged>([this](const auto& event) {
        ShowCharacterStat(CharacterStatType::MovementSpeed, TextOf(event.MovementSpeed));
    });
}

void StatsManager::OnStart() {
    const GameManager::SetUpScope setUp;
    // The Elf converts a weapon bonus, which never passes through `OnCharacterStatValueChanged`,
    // where the Dwarf, the Knight and the Barbarian are served. It therefore needs a connection of
    // its own.
    WeaponBuffStats::Stats().At(WeaponStatType::Range).OnValueChanged.Connect(*this, [](WeaponStatType, float range) {
        ConvertToDamage(CharacterType::Elf, range);
    });

    AddBonusRows(StatsSo.WeaponBuffBaseStatData, "UI/Stats/Group/Weapon");
    AddBonusRows(StatsSo.CharacterBaseStatData, "UI/Stats/Group/Character");
    AddBonusRows(StatsSo.OtherBuffBaseStatData, "UI/Stats/Group/OtherBuff");
    AddBonusRows(StatsSo.WeaponSpecialBuffBaseStatData, "UI/Stats/Group/WeaponSpecial");
    // One heading covers all three modification tables, so it is added here and not by
    // `AddModificationRows`.
    Panel.AddGroupHeading("UI/Stats/Group/Modification");
    AddModificationRows(StatsSo.ModificationWeaponBaseStatData);
    AddModificationRows(StatsSo.ModificationOtherBuffBaseStatData);
    AddModificationRows(StatsSo.ModificationCharacterBaseStatData);
    AddCharacterRows();

    // `Follow` calls the relay at once, so each of the five events is also triggered here with its
    // starting total.
    for (const auto type : Engine::Members<OtherBuffStatType>())
        Follow(OtherBuffStats::Stats(), type, *this, RelayOtherBuff);

    Engine::Widget& panel = *Panel.GlobalStatsObj;
    Panel.GlobalStatsButton->OnClick.Connect(panel, [&panel] {
        // While the player is arranging the interface, a click on the button must not open or
        // close the panel.
        if (!SettingManager::IsAdjustingUI()) panel.SetShown(!panel.IsShown());
    });
    Panel.CloseButton->OnClick.Connect(panel, [&panel] { panel.SetShown(false); });
}

template <class StatType>
void StatsManager::AddBonusRows(const StatBaseTable<StatType>& table, std::string_view heading) {
    Panel.AddGroupHeading(heading);
    for (const auto& entry : table) {
        const StatType type = entry.first;
        auto& row = Engine::Pool::Spawn(UIManager::GlobalStatContainerReference, *Panel.GlobalStatContainerTransform);
        row.LocalizeText->SetTerm(GetStatTypeLocalizeTerm(type, LocalizeTextType::Title, true));

        // Reads the total from the registry instead of taking it as an argument, so that the same
        // function can serve the total's signal and `_onRefresh`, which carries no value.
        const auto show = [&row, type] {
            ShowTotal(row, BuffRegistry<StatType>::Get(type), GetStatUnitTypeText(type, true));
        };
        Follow(BuffRegistry<StatType>::Stats(), type, row, [show](StatType, float) { show(); });
        _onRefresh.Connect(row, show);
    }
}

template <class StatType>
void StatsManager::AddModificationRows(const StatBaseTable<StatType>& table) {
    for (const auto& entry : table) {
        const StatType type = entry.first;
        auto& row = Engine::Pool::Spawn(UIManager::GlobalStatContainerReference, *Panel.GlobalStatContainerTransform);
        // The stat's name goes into the sentence as text that is already translated. It would stay
        // in the old language if this did not run again on every language change.
        const auto name = [&row, type] {
            row.LocalizeText->SetTerm("Stat/Stat Modification 2",
                                      {{"value1", GetStatTypeTranslationText(type, LocalizeTextType::Title)}});
        };
        name();
        Engine::Localization::Instance().OnLanguageChanged.Connect(row, name);
        Follow(StatsModification::Stats<StatType>(), type, row,
               [&row](StatType, float total) { ShowTotal(row, total, "%"); });
    }
}

void StatsManager::AddCharacterRows() {
    Node& content = *Panel.CharacterStatsContent;
    for (auto& [type, total] : CharacterStats::Stats()) {
        _characterRows[type] = AddStatRow(content, GetStatTypeLocalizeTerm(type, LocalizeTextType::Title));
        // Connected without a first call, so these rows read "0" until a total changes or the game
        // is reset.
        total.OnValueChanged.Connect(*this, &StatsManager::OnCharacterStatValueChanged);
    }
    for (const auto& [hero, term] : HeroRowTerms) {
        // Handed to `DungeonRealtimeData` because this class writes nothing to the hero rows after
        // their first "0".
        DungeonRealtimeData::Instance().HeroStatRows[hero] = AddStatRow(content, term);
    }
}

void StatsManager::ShowCharacterStat(CharacterStatType type, std::string_view text) {
    _characterRows.At(type)->ValueText->SetText(text);
}

void StatsManager::OnCharacterStatValueChanged(CharacterStatType type, float value) {
    using enum CharacterStatType;

    // That row shows the hero's real speed, and not the percentage that was added to it.
    if (type == MovementSpeed) return;

    ShowCharacterStat(type, TextOf(value) + GetStatUnitTypeText(type));
    // Each of these three heroes turns one character stat into damage. The conversion takes the
    // raw total, not the rounded text of the row.
    if (type == Armor) ConvertToDamage(CharacterType::Dwarf, value);
    if (type == BlockDamageChance) ConvertToDamage(CharacterType::Knight, value);
    if (type == MaximumHealth) ConvertToDamage(CharacterType::Barbarian, value);
}

void StatsManager::OnResetGame() {
    _onRefresh.Emit();
    // Runs for unchanged totals too, which also works out the Dwarf's, Knight's and Barbarian's
    // bonuses again at their present rates.
    for (const auto& [type, total] : CharacterStats::Stats()) OnCharacterStatValueChanged(type, total.Value());
    // Stays hidden until a dungeon that is not the tutorial has been generated.
    Panel.GlobalStatsButton->SetShown(false);
    Panel.GlobalStatsObj->SetShown(false);
}

} // namespace MyScript
