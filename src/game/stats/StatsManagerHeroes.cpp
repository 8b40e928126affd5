/*
 * Works out how much damage a hero gains per point of the stat or counter it converts, from the
 * hero's configured rate and its progression milestones.
 */
#include "game/config/characters/PlayerStatsSo.h"
#include "game/frontend/CharacterSelectionManager.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/stats/StatsManager.h"

namespace MyScript {

float StatsManager::GetDamageConversionRate(CharacterType hero) {
    using enum CharacterProgressionCustomType;
    // Looked up before the switch, so even a hero without a conversion needs an entry in this
    // table.
    const PlayerStatsSo& stats = CharacterSelectionManager::Instance().CharacterTypeStatsSos.At(hero);
    const auto withMilestones = [hero](float rate, CharacterProgressionCustomType effect) {
        // Milestones add to the rate and do not scale it: 0.5 with milestones worth 0.2 gives 0.7.
        return rate + CharacterProgressionManager::SumMilestones(hero, effect, {5, 20});
    };

    switch (hero) {
        case CharacterType::Lyra: return withMilestones(stats.LyraDamageConversionRate, LyraWeaponDamageDealt);
        case CharacterType::Knight: return withMilestones(stats.KnightDamageConversionRate, KnightWeaponDamageDealt);
        case CharacterType::Barbarian:
            return withMilestones(stats.BarbarianDamageConversionRate, BarbarianWeaponDamageDealt);
        case CharacterType::Witch: return withMilestones(stats.WitchDamageConversionRate, WitchWeaponDamageDealt);
        case CharacterType::Dwarf: return withMilestones(stats.DwarfDamageConversionRate, DwarfWeaponDamageDealt);
        case CharacterType::Elf: return withMilestones(stats.ElfDamageConversionRate, ElfWeaponDamageDealt);
        // The Assassin ends up here and converts nothing.
        default: return 0.0f;
    }
}

} // namespace MyScript
