/*
 * Reads the difficulty table and the enemy bonuses of each entry, and checks at load time that
 * later lookups and sums can rely on them. An entry has to name at least one graph, while its
 * modifiers may be left out.
 */
#include "game/config/dungeon/DifficultyStatsSo.h"

#include "engine/storage/Config.h"

namespace MyScript {

void DifficultyStats::Read(Engine::ConfigReader& in) {
    in.Required("LevelGraphs", LevelGraphs);
    in.Optional("BossStatsMultiplier", BossStatsMultiplier);
    in.Optional("Damage", Damage);
    in.Optional("Health", Health);
    in.Optional("AttackSpeed", AttackSpeed);
    in.Optional("MovementSpeed", MovementSpeed);
    in.Optional("Armor", Armor);
    in.Optional("AnimationSpeedIncrement", AnimationSpeedIncrement);
    in.Optional("AbilityCooldownReduction", AbilityCooldownReduction);
    in.Optional("BonusBronze", BonusBronze);
    in.Optional("BonusGold", BonusGold);
    in.Optional("CharacterProgressionBonus", CharacterProgressionBonus);
    in.Optional("ChestCurrencyRewardMultiplier", ChestCurrencyRewardMultiplier);

    in.Check(!LevelGraphs.empty(), "LevelGraphs", "needs at least one graph");
    // The weaker of the two is scaled as for a boss, but by no less than 1, because ordinary
    // enemies take it unscaled. With -60 damage a multiplier of 1.5 gives -90 and passes, while 2
    // gives -120 and fails.
    in.Check(std::min(Damage, Health) * std::max(BossStatsMultiplier, 1.0f) > -100.0f, {},
             "takes all of an enemy's damage or health away");
}

void DifficultyStatsSo::Read(Engine::ConfigReader& in) {
    in.Required("SpecialDifficulties", SpecialDifficulties);
    in.Required("DifficultyStatsList", DifficultyStatsList);

    for (const DifficultyType type : Engine::Members<DifficultyType>()) {
        // `None` needs no entry, but any other member without one is refused.
        in.Check(type == DifficultyType::None || DifficultyStatsList.Contains(type), "DifficultyStatsList",
                 fmt::format("lacks {}", type));
    }
}

} // namespace MyScript
