/*
 * Keeps the skill bonus of each hero current and writes it to two rows of text. Equipment changes
 * and Witch events arrive through listeners, become a new percentage or stack count, and end in
 * ShowSkillValue. Heroes listed in SkillEvents pass through SetHeroWeaponDamage, which also stores
 * the percentage and triggers their event, while the Witch works with a counter and a timer.
 * Writing a value does not make a row visible: ShowStatRow and ShowSkillRow do that.
 */
#include "engine/base/NumberText.h"
#include "game/characters/player/Player.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/core/KorvUtils.h"
#include "game/core/ui/UIManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/frontend/CharacterSelectionManager.h"
#include "game/items/inventory/InventoryItem.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/stats/StatsManager.h"

// The damage bonus from the hero's own skill, and its rows on the HUD and in the stats panel.

namespace MyScript {
namespace {

using enum CharacterType;

/// The heroes whose skill is a percentage, each with the event that reports it.
const FlatMap<CharacterType, void (*)(float&)> SkillEvents{
    {Elf, Events::PlayerOnElfWeaponDamageChanged::Trigger},
    {Dwarf, Events::PlayerOnDwarfWeaponDamageChanged::Trigger},
    {Knight, Events::PlayerOnKnightWeaponDamageChanged::Trigger},
    {Lyra, Events::PlayerOnLyraWeaponDamageChanged::Trigger},
    {Barbarian, Events::PlayerOnBarbarianWeaponDamageChanged::Trigger},
    {Assassin, Events::PlayerOnAssassinWeaponDamageChanged::Trigger},
};

constexpr int AssassinSkillLevel = 10;

// At level 9 the Assassin gets no row, although SkillEvents has an entry for that hero. The Witch
// is named apart because her bonus comes from stacks and she has no entry there.
bool HasSkillRow(CharacterType hero) {
    if (hero == Assassin) return CharacterProgressionManager::GetCharacterLevel(hero) >= AssassinSkillLevel;
    return hero == Witch || SkillEvents.Contains(hero);
}

} // namespace

void DungeonRealtimeData::ListenForHeroSkills() {
    using namespace Events;
    // Both equipment events lead to a fresh count of the list they carry, so there is no running
    // total to keep in step.
    Listen<InventoryItemEquipped>([this](const auto& change) { CountLyraWeapons(change.EquippedItems); });
    Listen<InventoryItemUnequipped>([this](const auto& change) { CountLyraWeapons(change.EquippedItems); });
    Listen<PlayerOnWitchDamageChanged>([this](const auto& change) { AddWitchStacks(change.CounterQuantity); });
}

void DungeonRealtimeData::ResetHeroSkills() {
    for (const auto& [hero, row] : CharacterSpecialSkillInfoReference) row->GetNode().SetActive(false);
    // Zeroes every hero in the map, not just the one being played, so each of their events is
    // triggered with 0.
    for (const auto& [hero, publish] : SkillEvents) SetHeroWeaponDamage(hero, 0.0f);
    SetWitchDamageCounter(0);
}

void DungeonRealtimeData::SetHeroWeaponDamage(CharacterType hero, float percent) {
    // The value is stored before the event is triggered, so a listener that reads it back finds
    // the new one. The hero needs an entry in SkillEvents, which rules out the Witch.
    Instance()._heroWeaponDamage[hero] = percent;
    Instance().ShowSkillValue(hero, Engine::NumberText::Fixed(percent, 2));
    SkillEvents.At(hero)(percent);
}

void DungeonRealtimeData::ShowSkillValue(CharacterType hero, const std::string& value) {
    HeroStatRows.At(hero)->ValueText->SetText(fmt::format("{}%", value));
    CharacterSpecialSkillInfoReference.At(hero)->Text->SetText(fmt::format("+{}%", value));
}

void DungeonRealtimeData::ShowStatRow(const Player& player) {
    // Sets every row, on or off, so a change of hero needs no separate step to hide the old row.
    for (const auto& [hero, row] : HeroStatRows) row->GetNode().SetActive(hero == player.PlayerStatsSo->Type);
}

// Only ever turns a row on; ResetHeroSkills is what hides them again.
void DungeonRealtimeData::ShowSkillRow() {
    const Player* player = GetManager::Player();
    if (!player || DifficultyManager::IsTutorial()) return;
    if (const CharacterType hero = player->PlayerStatsSo->Type; HasSkillRow(hero))
        CharacterSpecialSkillInfoReference.At(hero)->GetNode().SetActive(true);
}

void DungeonRealtimeData::CountLyraWeapons(const std::vector<std::shared_ptr<InventoryItem>>& equippedItems) {
    const auto weapons =
        std::ranges::count_if(equippedItems, [](const auto& item) { return item->Definition().IsWeapon(); });
    // With a rate of 1.5 and two weapons among five items, Lyra gets 3 percent. Without a player
    // the rate is not asked for and the bonus is 0.
    SetHeroWeaponDamage(
        Lyra, GetManager::Player() ? StatsManager::GetDamageConversionRate(Lyra) * static_cast<float>(weapons) : 0.0f);
}

float DungeonRealtimeData::HandleWitchProgression(float value, int index) {
    // For any other selected hero the value comes back unchanged.
    if (CharacterSelectionManager::CurrentSelectedCharacter() != Witch) return value;
    return value + CharacterProgressionManager::SumMilestones(
                       Witch, CharacterProgressionCustomType::WitchWeaponDamageDealt, {5, 20}, index);
}

/// Each new stack renews them all.
void DungeonRealtimeData::AddWitchStacks(int quantity) {
    // With 3 stacks and 2 new ones the counter becomes 5, and all five end together when the timer
    // fires.
    SetWitchDamageCounter(_witchDamageCounter + quantity);
    const float seconds = HandleWitchProgression(GetManager::Player()->PlayerStatsSo->WitchDamageDuration, 0);
    // Without this, the timer of an earlier stack would still fire and clear the counter before
    // the new time is up.
    _witchDamageTimer.Cancel();
    _witchDamageTimer = Engine::Timer::Start(*this, seconds, [this] { SetWitchDamageCounter(0); });
}

void DungeonRealtimeData::SetWitchDamageCounter(int counter) {
    _witchDamageCounter = counter;
    // The player is read only for a positive counter, so a reset to 0 works with no player. A rate
    // of 2 with 3 stacks shows 6.
    const float rate = counter > 0 ? GetManager::Player()->PlayerStatsSo->WitchDamageConversionRate : 0.0f;
    ShowSkillValue(Witch, KorvUtils::NumToStr(rate * static_cast<float>(counter)));
}

} // namespace MyScript
