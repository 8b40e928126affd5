/*
 * Writes a hero's description into the sections of a CharacterSelectionPanel. DescribeHero empties
 * the sections, sets the two headings, lets FillSections add rows from the hero's stats, and then
 * puts "None" into whatever is still empty. The helpers only append, and they add nothing for a
 * value of zero or an empty list, which is what lets that last step work. Rows come from the
 * shared pool and go back to it at the next call.
 */
#include "game/frontend/HeroDescription.h"

#include "engine/base/NumberText.h"
#include "game/config/characters/PlayerStatsSo.h"
#include "game/core/GetManager.h"
#include "game/core/ui/UIManager.h"
#include "game/frontend/CharacterSelectionPanel.h"
#include "game/items/ItemManager.h"
#include "game/items/inventory/InventoryItemUIReference.h"
#include "game/items/inventory/InventoryStats.h"
#include "game/items/inventory/InventoryUI.h"
#include "game/stats/StatsManager.h"

namespace MyScript {
namespace {

using Engine::Pool;
using Engine::NumberText::Plain;

// The opener must be a complete opening colour tag, since only the closing tag is added here.
std::string Colored(const std::string& opener, std::string_view text) {
    return fmt::format("{}{}</color>", opener, text);
}
std::string Good(std::string_view text) {
    return Colored(GetManager::GetTextColor(StatColorType::Positive), text);
}

// The value only picks the colour, and the text is printed as it was given. The stat's own
// ColorType takes part in the choice, so the same number can be coloured differently for two
// stats. The type is `auto` because weapon, character and other stats are keyed by different
// types.
std::string Judged(auto statType, float value, std::string_view text) {
    return Colored(GetManager::GetTextComparisonColor(value, StatsManager::GetBaseStatData(statType, true).ColorType),
                   text);
}

// Sets the term on each spawned row, so a row reused from the pool does not keep its former
// sentence. The row's text is returned for callers that want to replace it, as SetCantUseItemType
// does.
Engine::Text& AddSentence(Node& section, std::string_view term, Engine::TextParameters parameters = {}) {
    Engine::Text& sentence = *Pool::Spawn(UIManager::TextLocalizeParamReference, section).TextLocalize;
    sentence.SetTerm(term, std::move(parameters));
    return sentence;
}

// A count of 0 adds no row, which keeps the section empty for the "None" fallback. A negative
// count would still be shown.
void AddCount(Node& section, std::string_view term, int count) {
    if (count != 0) Pool::Spawn(UIManager::StatContainerReference, section).Show(term, std::to_string(count));
}

// One sentence per stat, with the stat's title and the value as its parameters, so a translation
// can place them in its own order. The value is given without a unit.
template <class StatType>
void AddModifications(Node& section, const FlatMap<StatType, float>& stats) {
    for (const auto& [type, value] : stats) {
        if (value == 0.0f) continue;
        AddSentence(section, "Stat/Stat Modification",
                    {{"value1", Good(StatsManager::GetStatTypeTranslationText(type, LocalizeTextType::Title))},
                     {"value2", Judged(type, value, Plain(value))}});
    }
}

// One row per stat, with the title on one side and the amount on the other. The amount is put
// together as prefix, number and unit, and is then coloured as a whole.
template <class StatType>
void AddBonuses(Node& section, const FlatMap<StatType, float>& stats) {
    for (const auto& [type, value] : stats) {
        if (value == 0.0f) continue;
        const std::string amount =
            StatsManager::GetPlusMinusText(value) + Plain(value) + StatsManager::GetStatUnitTypeText(type, true);
        Pool::Spawn(UIManager::StatContainerReference, section)
            .Show(StatsManager::GetStatTypeLocalizeTerm(type, LocalizeTextType::Title, true),
                  Judged(type, value, amount));
    }
}

// Each reward gets a cell of its own, so an item that is listed twice shows up as two cells.
void SetStartingItems(Node& section, const PlayerStatsSo& hero) {
    for (const auto& entry : hero.StartingItems.Rewards) {
        auto& cell = Pool::Spawn(InventoryUI::InventoryItemTemplate(), section);
        cell.UpdateUI(entry);
    }
}

void SetCantUseItemType(Node& section, const PlayerStatsSo& hero) {
    std::vector<std::string> types;
    // Each name is translated before joining, because the joined list is not a term that could be
    // looked up.
    for (const ItemType type : hero.CantUseItemTypes)
        types.push_back(Engine::Localization::Translate(ItemManager::GetItemTypeLocalizeText(type)));
    // All the types share a single row, separated by commas. The row is spawned without a term,
    // and the finished text is set on it directly. With no barred types there is no row at all.
    if (!types.empty()) AddSentence(section, {}).SetText(fmt::format("{}", fmt::join(types, ", ")));
}

// The three counts come first and vanish when zero. The starting powerups follow, each with its
// level, and these are listed whatever the level is.
void SetPowerup(Node& section, const PowerupBaseStats& powerups) {
    AddCount(section, "UI/Character Selection/Powerup/Re-rolls", powerups.AdditionalPowerupReRoll);
    AddCount(section, "UI/Character Selection/Powerup/Picks", powerups.AdditionalPowerupCount);
    AddCount(section, "UI/Character Selection/Powerup/Options", powerups.AdditionalPowerupCardOption);
    for (const auto& [type, level] : powerups.StartingPowerups)
        Pool::Spawn(UIManager::ImageTextButtonReference2, section).UpdateUI(type, level);
}

// Sets the hero's own weight rule against the usual one from InventoryStats. It is only called for
// a hero that does not use the default weight.
void AddWeightNote(Node& section, const FullIncrementStat& weight) {
    const FullIncrementStat& usual = InventoryStats::Instance().InventoryStatsSo.WeightStat;
    // An interval of 0 is written as a plain "1", while an interval of 3 is written as "3" in the
    // negative colour.
    const std::string interval = weight.LvInterval != 0 ? Colored(GetManager::GetTextColor(StatColorType::Negative),
                                                                  std::to_string(weight.LvInterval))
                                                        : "1";
    const std::string increment = Plain(weight.IncrementValue);
    // The usual weight is passed first and the hero's second, and the colour depends on that
    // order. The increment is highlighted only when it differs from the usual one by more than the
    // tolerance of Approximately, so rounding noise does not colour it.
    AddSentence(
        section, "UI/Character Selection/Others/Custom Weight",
        {{"value1", Colored(GetManager::GetTextComparisonColor(usual.Value, weight.Value), Plain(weight.Value))},
         {"value2", interval},
         {"value3", Engine::Approximately(weight.IncrementValue, usual.IncrementValue) ? increment : Good(increment)}});
}

// The term is built from the hero's type, so a hero added to the switch also needs a translation
// under that name. Each hero reads a rate field of its own.
void AddSkillNote(Node& section, const PlayerStatsSo& hero) {
    const auto addRate = [&](float rate) {
        AddSentence(section, fmt::format("UI/Character Selection/Others/{} Weapon Damage", hero.Type),
                    {{"value1", Good(Plain(rate))}});
    };
    switch (hero.Type) {
        case CharacterType::Lyra: return addRate(hero.LyraDamageConversionRate);
        case CharacterType::Knight: return addRate(hero.KnightDamageConversionRate);
        case CharacterType::Barbarian: return addRate(hero.BarbarianDamageConversionRate);
        case CharacterType::Dwarf: return addRate(hero.DwarfDamageConversionRate);
        case CharacterType::Elf: return addRate(hero.ElfDamageConversionRate);
        // The Witch's sentence takes a duration as well as a rate, so it has its own term and does
        // not go through addRate.
        case CharacterType::Witch:
            AddSentence(section, "UI/Character Selection/Others/Witch Damage",
                        {{"value1", Good(Plain(hero.WitchDamageDuration))},
                         {"value2", Good(Plain(hero.WitchDamageConversionRate))}});
            return;
        // A hero without a case gets no note, and the rest of the section is still filled.
        default: return;
    }
}

// Mentions only departures from the ordinary: a missing dash, a special weight, or revivals above
// none. A hero without any of these, and without a skill note, leaves the section empty.
void SetOthers(Node& section, const PlayerStatsSo& hero) {
    AddSkillNote(section, hero);
    if (!hero.HasDash) AddSentence(section, "UI/Character Selection/Others/No Dash");
    if (!hero.Inventory.UseDefaultWeight) AddWeightNote(section, hero.Inventory.WeightStat);
    AddCount(section, "UI/Character Selection/Others/Revival Times", hero.ReviveTimes);
}

// Three maps feed the modifications and three feed the bonuses, and the order of the calls is the
// order in which the rows are read. Call it only on emptied sections, or the rows pile up after
// those of the previous hero.
void FillSections(const CharacterSelectionPanel& panel, const PlayerStatsSo& hero) {
    AddModifications(*panel.StatModificationContent, hero.StatModification.WeaponStats);
    AddModifications(*panel.StatModificationContent, hero.StatModification.OtherBuffStats);
    AddModifications(*panel.StatModificationContent, hero.StatModification.CharacterStats);
    AddBonuses(*panel.BuffStatContent, hero.BuffStat.BonusWeaponBuffStats);
    AddBonuses(*panel.BuffStatContent, hero.BuffStat.BonusOtherBuffStats);
    AddBonuses(*panel.BuffStatContent, hero.BuffStat.BonusCharacterBuffStats);
    SetStartingItems(*panel.StartingItemsContent, hero);
    SetCantUseItemType(*panel.CantUseItemTypeContent, hero);
    SetPowerup(*panel.PowerupContent, hero.PowerupBaseStats);
    SetOthers(*panel.OthersContent, hero);
}

} // namespace

void DescribeHero(const CharacterSelectionPanel& panel, const PlayerStatsSo* hero) {
    const auto sections = {panel.StartingItemsContent,    panel.OthersContent,  panel.BuffStatContent,
                           panel.StatModificationContent, panel.PowerupContent, panel.CantUseItemTypeContent};
    // This comes before anything is added, and also when there is no hero, so nothing of the last
    // choice is left behind.
    for (Node* section : sections) Pool::DespawnChildren(*section);

    // Without a hero, the heading falls back to the title of the step itself.
    panel.HeroName->SetTerm(hero ? CharacterSelectionPanel::NameTerm(hero->Type) : "UI/Menu/Step/CharacterSelection");
    panel.OverallText->SetTerm(hero ? fmt::format("UI/Character Selection/Overall/{}", hero->Type) : "General/None");
    if (hero) FillSections(panel, *hero);

    // Runs after the filling and judges a section by its children alone, so a helper that spawned
    // a blank row would suppress the "None". With no hero, all six sections get it.
    for (Node* section : sections) {
        if (section->Children().empty()) AddSentence(*section, "General/None");
    }
}

} // namespace MyScript
