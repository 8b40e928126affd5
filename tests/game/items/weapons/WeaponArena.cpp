/*
 * Builds a fight whose damage can be predicted to the number, and drives it through whole attacks.
 * The constructor strips the hero of gear and bonuses; tests then add targets, grant a powerup or
 * level, define a weapon and wield it. Definitions and dummies live in lists, so references to
 * them stay valid as more are added.
 */
#include "game/items/weapons/WeaponArena.h"

#include "engine/actors/AIBrain.h"
#include "game/characters/enemy/abilities/EnemyAbility.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/frontend/CharacterSelectionManager.h"
#include "game/items/ItemManager.h"
#include "game/items/ItemStats.h"
#include "game/items/inventory/Inventory.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/progression/powerups/PowerupManager.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {

WeaponArena::WeaponArena(CharacterType hero) : EnemyArena(DifficultyType::Normal, hero) {
    Disarm();
    Hero().WeaponContainer->SetActive(true);
    // With each buff at zero and the level effects emptied, a hit deals what the weapon's
    // definition says until a test adds something.
    for (const auto stat : Engine::Members<WeaponStatType>()) WeaponBuffStats::Set(stat, 0.0f);
    for (const auto stat : Engine::Members<OtherBuffStatType>()) OtherBuffStats::Set(stat, 0.0f);
    for (auto& level : CharacterProgressionManager::Instance().StatsSo.Heroes.At(hero).Levels) level.CustomStats = {};
    if (DungeonRealtimeData::HeroWeaponDamage(hero) != 0.0f) DungeonRealtimeData::SetHeroWeaponDamage(hero, 0.0f);
}

WeaponStatsSO& WeaponArena::Define(ItemName name) {
    using enum WeaponStatType;
    // Works on a copy, so the catalogue's entry stays as it is. The cast is unchecked: the name
    // has to be a weapon's.
    auto& weapon = Definitions.emplace_back(static_cast<const WeaponStatsSO&>(ItemManager::GetItemStatsSo(name)));
    weapon.WeaponStats = {{Damage, {100.0f}}, {AttackSpeed, {1.0f}}, {Range, {6.0f}}};
    weapon.WeaponSpecialStats.Erase(WeaponSpecialStatType::KnockBackForce);
    weapon.StatusEffectStats = {};
    return weapon;
}

Weapon& WeaponArena::Wield(const WeaponStatsSO& definition) {
    Weapon& weapon = Weapon::Spawn(definition, *Hero().WeaponContainer);
    weapon.Initialization(ItemStats(definition, 1), TargetType::Enemy, Hero().GetNode(), *Hero().WeaponContainer);
    return weapon;
}

// Wield does not itself add to the inventory, so emptying that is not enough; what hangs in the
// container is despawned as well.
void WeaponArena::Disarm() {
    while (!Inventory::EquippedItems().empty()) Inventory::RemoveItem(Inventory::EquippedItems().back());
    Engine::Pool::DespawnChildren(*Hero().WeaponContainer);
}

Dummy& WeaponArena::AddTarget(Vec2 position, EnemyNameType kind) {
    Enemy& enemy = Spawn(kind, position, {.ShouldGiveReward = false});
    // Lets the game run, so time also passes for whatever is already in the arena.
    EXPECT_TRUE(RunUntil([&] { return enemy.EnemyHealth->CanTarget(); }));
    enemy.Character->Brain->BrainActive = false;
    enemy.EnemyAbilityManager->Abilities.clear();
    enemy.EnemyHealth->SetMaximumHealth(10000.0f, true);
    enemy.EnemyHealth->Armor = 0.0f;

    Dummy& dummy = Dummies.emplace_back(Dummy{enemy});
    enemy.EnemyHealth->OnTakeDamage.Connect(
        enemy, [&dummy](const DamageStats& hit, float, float) { dummy.Hits.push_back(hit.FinalDamage); });
    return dummy;
}

void WeaponArena::RunTo(const Weapon& weapon, WeaponState state) {
    EXPECT_TRUE(RunUntil([&] { return weapon.CurrentState == state; })) << "never " << Engine::NameOf(state);
}

// Works with an attack already under way. At one attack a second the cooldown outlasts the extra
// 0.7 seconds, so no second attack slips in.
void WeaponArena::Attack(const Weapon& weapon) {
    RunTo(weapon, WeaponState::Attacking);
    RunTo(weapon, WeaponState::Cooldown);
    Run(0.7f);
}

void WeaponArena::GrantWith(PowerupType powerup, std::initializer_list<float> values) {
    auto& stats = PowerupManager::Instance().StatsSo.PowerupStats.At(powerup).CustomStats;
    stats.clear();
    for (const float value : values) stats.push_back({value});
    PowerupManager::SetPowerupLevel(powerup, 1);
}

// Levels count from 1, and at() throws for one outside the table. Only this effect is replaced, so
// a level can hold several, and effects given to lower levels stay in place.
void WeaponArena::ReachLevel(int level, CharacterProgressionCustomType effect, std::vector<float> values) {
    const CharacterType hero = CharacterSelectionManager::CurrentSelectedCharacter();
    CharacterProgressionManager::Instance().StatsSo.Heroes.At(hero).Levels.at(level - 1).CustomStats[effect] =
        std::move(values);
    CharacterProgressionManager::CharactersExperience(hero).SetCurrentLevel(level);
}

} // namespace MyScript
