/*
 * Turns each hero's total experience into a level, and that level into buffs, starting items and
 * sums of custom effects for a run. The constructor makes one experience object for each hero in
 * the config, and loading a save replays the saved totals into them. During a run, level-ups of
 * the run's own experience pay out progression rewards, while two other events apply the selected
 * hero's buffs and hand out its items. Whatever depends on reached levels goes through
 * `GetReachedLevels`, where levels count from 1 and rows from 0.
 */
#include "game/progression/experience/CharacterProgressionManager.h"

#include "engine/storage/Config.h"
#include "engine/text/Localization.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveSystem.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/frontend/CharacterSelectionManager.h"
#include "game/stats/registries/BuffRegistry.h"
#include "game/stats/registries/StatsModification.h"

namespace MyScript {
namespace {

using Manager = CharacterProgressionManager;

CharacterType SelectedHero() {
    return CharacterSelectionManager::CurrentSelectedCharacter();
}

/// Null until the hero has reached that level.
const CharacterProgressionLevelData* FindReachedRow(CharacterType hero, int level) {
    const Manager::Rows rows = Manager::GetReachedLevels(hero);
    return level >= 1 && level <= std::ssize(rows) ? &rows[level - 1] : nullptr;
}

void ApplyLevels(CharacterType hero) {
    // The rows come in level order from level 1, so the counter gives each row its own level as it
    // is written to the registries.
    for (int level = 1; const auto& row : Manager::GetReachedLevels(hero)) Manager::SetCharacterBuff(level++, row);

    // The bonus is filed one level above the maximum, where it does not share a number with a
    // regular level: with a maximum of 30 it goes under 31. It is passed on even when it is 0.
    const int aboveAll = Manager::CharactersExperience(hero).MaxLevel + 1;
    const auto bonus = Manager::GetOverMaximumBonus(hero);
    WeaponBuffStats::UpdateProgressionCache(aboveAll, WeaponStatType::Damage, bonus.Damage);
    CharacterStats::UpdateProgressionCache(aboveAll, CharacterStatType::MaximumHealth, bonus.MaximumHealth);
}

// Goes through all milestones and not just the highest, so a hero that has passed three of them
// gets the items of all three.
void GrantStartingItems(CharacterType hero) {
    for (const int milestone : ProgressionMilestones) {
        if (const auto* row = FindReachedRow(hero, milestone)) {
            row->StartingItems.GetReward(false, ItemSourceType::Character);
        }
    }
}

} // namespace

// The fields are cleared directly, so clearing them runs no hook. The whole total is then fed in
// from level 1, and the level follows from it; without the clearing it would build on what the
// hero already had.
void CharacterProgressionManager::CharacterExperience::Restore(int totalExperience) {
    _totalExperience = 0;
    _currentExperience = 0;
    _currentLevel = 1;
    SetCurrentExperience(totalExperience);
}

void CharacterProgressionManager::CharacterExperience::OnTotalExperienceSet() {
    SaveSystem::Save<CharacterExperienceData>();
}

// The signal does not say which hero changed, so listeners have to read again whatever they show.
void CharacterProgressionManager::CharacterExperience::OnCurrentExperienceSet() {
    Instance().OnExperienceChanged.Emit();
}

CharacterProgressionManager::CharacterProgressionManager()
    : StatsSo(Engine::LoadConfig<CharacterProgressionStatsSo>("config/progression/hero-levels.json")) {
    // `CharactersExperience` looks heroes up with `at`, which throws for one that has no entry in
    // the config. `StatsSo` is declared before the map and so is already loaded here.
    for (const auto& [hero, data] : StatsSo.Heroes) _experience.try_emplace(hero, StatsSo.ExperienceStatsSo);
}

void CharacterProgressionManager::OnCreate() {
    const GameManager::SetUpScope setUp;
    SaveSystem::Own<CharacterExperienceData>(*this);
}

void CharacterProgressionManager::OnEnable() {
    Listen<Events::PlayerExperienceOnLevelUp>([this](const auto& levelUp) {
        // This is a level-up within the run, not one of the hero's lasting level. It earns a
        // reward only in a dungeon and outside the tutorial.
        if (!DungeonGameManager::IsInDungeon() || DifficultyManager::IsTutorial()) return;
        StatsSo.ExperiencePerCharacterLevel.GetProgressionReward(levelUp.Quantity, 1.0f);
    });
    // The hero is looked up when the event arrives, so a selection made after this call still
    // counts.
    Listen<Events::PlayerOnStatsModificationInitialized>([] { ApplyLevels(SelectedHero()); });
    Listen<Events::DungeonOnFirstLevelGenerated>([] { GrantStartingItems(SelectedHero()); });
}

int CharacterProgressionManager::GetCharacterCurrentLevelExperience(CharacterType hero) {
    return CharactersExperience(hero).CurrentExperience();
}

int CharacterProgressionManager::GetCharacterNextLevelExperience(CharacterType hero) {
    return CharactersExperience(hero).NextLevelExperience();
}

CharacterProgressionManager::Rows CharacterProgressionManager::GetReachedLevels(CharacterType hero) {
    const Rows rows = CharacterLevelData(hero);
    // The level can exceed the number of rows, because there is no limit above the last one. With
    // 30 rows, level 4 gives the first 4 and level 35 gives all 30.
    return rows.first(std::clamp<std::ptrdiff_t>(GetCharacterLevel(hero), 0, std::ssize(rows)));
}

CharacterProgressionManager::OverMaximumBonus CharacterProgressionManager::GetOverMaximumBonus(CharacterType hero) {
    const auto& statsSo = Instance().StatsSo;
    // Below the maximum this is negative, and the `max` calls below turn the result into 0. At
    // level 32 with a maximum of 30 and 0.5 damage per level, the damage bonus is 1.
    const auto levels = static_cast<float>(GetCharacterLevel(hero) - statsSo.ExperienceStatsSo.MaxLevel);
    return {std::max(0.0f, statsSo.BonusDamagePerMaximumLevel * levels),
            std::max(0.0f, statsSo.BonusMaximumHealthPerMaximumLevel * levels)};
}

// A milestone adds nothing if it has not been reached or its row lacks the effect. At level 25,
// milestones 10, 20 and 30 with values 5, 10 and 20 give 15. Where the effect is present, `index`
// must lie within its values, as `at` throws otherwise.
float CharacterProgressionManager::SumMilestones(CharacterType hero, CharacterProgressionCustomType effect,
                                                 std::initializer_list<int> milestones, std::size_t index) {
    float sum = 0.0f;
    for (const int milestone : milestones) {
        const auto* row = FindReachedRow(hero, milestone);
        if (const auto* values = row ? row->CustomStats.Find(effect) : nullptr) sum += values->at(index);
    }
    return sum;
}

std::string CharacterProgressionManager::GetCustomValueTermText(CharacterProgressionCustomType type) {
    const auto term = [](std::string_view name) { return fmt::format("UI/Character Selection/{}", name); };

    using enum CharacterProgressionCustomType;
    // There is no default case, so a compiler that checks switches over enums can point out a type
    // without a term. A value outside the enum falls through to the empty text. `Revive` uses a
    // general stat term and so goes without the prefix.
    switch (type) {
        case LyraWeaponDamageDealt: return term("Others/Lyra Weapon Damage");
        case KnightWeaponDamageDealt: return term("Others/Knight Weapon Damage");
        case KnightWeaponIgnoreArmor: return term("Knight/Ignore Armor");
        case BarbarianWeaponDamageDealt: return term("Others/Barbarian Weapon Damage");
        case BarbarianWeaponDealtMaxHP: return term("Barbarian/Dealt Max HP");
        case PyromancerWeaponExtraBurnDamage: return term("Pyromancer/Extra Burn Damage");
        case PyromancerWeaponProjectileCount: return term("Pyromancer/Projectile Count");
        case WitchWeaponDamageDealt: return term("Others/Witch Damage");
        case WitchWeaponAttackAddStack: return term("Witch/Attack Add Stack");
        case Revive: return "Stat/Revive/Description";
        case AssassinWeaponDealtTrueDamage: return term("Assassin/True Damage");
        case AssassinIncreaseWeaponDamageOnMovementSpeed: return term("Assassin/Increase Damage Based On MS");
        case WizardProjectileBounce: return term("Wizard/Projectile Bounce");
        case WizardDashExplosion: return term("Wizard/Dash Explosion");
        case WizardProjectilePierce: return term("Wizard/Projectile Pierce");
        case DwarfWeaponDamageDealt: return term("Others/Dwarf Weapon Damage");
        case DwarfWeaponMSSlow: return term("Dwarf/Dwarf Weapon MS Slow");
        case DwarfWeaponASSlow: return term("Dwarf/Dwarf Weapon AS Slow");
        case ElfWeaponDamageDealt: return term("Others/Elf Weapon Damage");
        case ElfWeaponAdditionalBeam: return term("Elf/Elf Weapon Additional Beam");
    }
    return {};
}

std::string CharacterProgressionManager::GetCustomValueTranslationText(CharacterProgressionCustomType type) {
    return Engine::Localization::Translate(GetCustomValueTermText(type));
}

void CharacterProgressionManager::ModifyValues(int experience, int level) {
    CharacterExperience& hero = CharactersExperience(SelectedHero());
    hero.AddExperience(experience);
    hero.AddLevels(level);
}

// Modifiers of every stat type go to one class, which takes the type as an argument. Plain stats
// have one registry for each stat type, so the second lambda names its type parameter to pick the
// registry.
void CharacterProgressionManager::SetCharacterBuff(int level, const CharacterProgressionLevelData& row) {
    row.EachModifier(
        [level](auto type, float value) { StatsModification::UpdateProgressionCache(level, type, value); });
    row.EachStat([level]<class StatType>(StatType type, float value) {
        BuffRegistry<StatType>::UpdateProgressionCache(level, type, value);
    });
}

CharacterExperienceData CharacterProgressionManager::GetSaveData() {
    CharacterExperienceData data{.Stats = {}};
    for (const auto& [hero, experience] : Instance()._experience) {
        // Rows come out in the order of the hero enum, since the map is sorted by it.
        data.Stats.push_back({hero, experience.TotalExperience()});
    }
    return data;
}

/// Experience is only ever earned, so a total below none is none. Above the last level there is no limit.
void CharacterProgressionManager::SetSaveData(const CharacterExperienceData& data) {
    for (const auto& [hero, total] : data.Stats) {
        // `None` is a defined value but not a hero, so it needs a test of its own.
        if (Engine::IsDefined(hero) && hero != CharacterType::None)
            CharactersExperience(hero).Restore(std::max(total, 0));
    }
}

} // namespace MyScript
