/*
 * Owns the abilities of one enemy and decides which may run. UseAbility starts the first usable
 * one in list order, and the shared UsingAbility record keeps a second from starting meanwhile.
 * Abilities are dropped together on death, on disabling and before a new set is loaded. They wait
 * in a holding list until the next Update, because the drop may have been set off from inside one
 * of them.
 */
#include "game/characters/enemy/abilities/EnemyAbilityManager.h"

#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyDamage.h"
#include "game/characters/enemy/EnemyHealth.h"
#include "game/characters/enemy/abilities/EnemyAbilityCircleCast.h"
#include "game/characters/enemy/abilities/EnemyAbilityDash.h"
#include "game/characters/enemy/abilities/EnemyAbilityJumpSlam.h"
#include "game/characters/enemy/abilities/EnemyAbilityLineCast.h"
#include "game/characters/enemy/abilities/EnemyAbilityProjectile.h"
#include "game/characters/enemy/abilities/EnemyAbilitySplitter.h"
#include "game/characters/enemy/abilities/EnemyAbilitySuicide.h"
#include "game/characters/enemy/abilities/EnemyAbilitySummon.h"
#include "game/characters/enemy/abilities/EnemyAbilityTeleport.h"
#include "game/dungeon/modes/DifficultyManager.h"

namespace MyScript {

// Both are defined here, where EnemyAbility is a complete type, as unique_ptr needs in order to
// destroy one.
EnemyAbilityManager::EnemyAbilityManager() = default;
EnemyAbilityManager::~EnemyAbilityManager() = default;

void EnemyAbilityManager::Initialization(const std::vector<std::shared_ptr<const EnemyAbilityStatsSo>>& statsSos) {
    // An earlier set is cancelled first, so that none of its routines or telegraphs runs on beside
    // the new one.
    DropAbilities(&EnemyAbility::Cancel);
    for (const auto& statsSo : statsSos) Initialization(*statsSo);
}

void EnemyAbilityManager::Initialization(const EnemyAbilityStatsSo& statsSo) {
    // A type without an ability gives null and is skipped. SubscribeEvent is virtual, so it is
    // called on the finished object, where a kind can add signals of its own.
    if (auto ability = CreateAbility(statsSo)) Abilities.emplace_back(std::move(ability))->SubscribeEvent();
}

bool EnemyAbilityManager::CanUseAbility() {
    return FirstUsable() != nullptr;
}

void EnemyAbilityManager::UseAbility() {
    // Looked up afresh rather than remembered from CanUseAbility, so a state that has changed in
    // between is respected.
    EnemyAbility* ability = FirstUsable();
    if (!ability) return;
    if (_enemy->EnemyDamage->CurrentState == EnemyDamage::State::Attacking) _enemy->EnemyDamage->StopAttack();
    ability->UseAbility();
}

void EnemyAbilityManager::Update() {
    _dropped.clear();

    // By index, because a detonation empties the list.
    for (std::size_t i = 0; i < Abilities.size(); ++i) Abilities[i]->Update();
}

void EnemyAbilityManager::OnCreate() {
    _enemy = &GetNode().Get<Enemy>();
    // Death gives each ability its OnDeath, so that those meant for it can act, whereas disabling
    // merely cancels.
    _enemy->EnemyHealth->OnDeath.Connect(*this, [this] { DropAbilities(&EnemyAbility::OnDeath); });
}

void EnemyAbilityManager::OnDisable() {
    DropAbilities(&EnemyAbility::Cancel);
}

std::unique_ptr<EnemyAbility> EnemyAbilityManager::CreateAbility(const EnemyAbilityStatsSo& statsSo) {
    switch (statsSo.Type) {
        case EnemyAbilityType::Teleport: return std::make_unique<EnemyAbilityTeleport>(statsSo, *_enemy);
        case EnemyAbilityType::Projectile: return std::make_unique<EnemyAbilityProjectile>(statsSo, *_enemy);
        case EnemyAbilityType::CircleCast: return std::make_unique<EnemyAbilityCircleCast>(statsSo, *_enemy);
        case EnemyAbilityType::Dash: return std::make_unique<EnemyAbilityDash>(statsSo, *_enemy);
        case EnemyAbilityType::Suicide: return std::make_unique<EnemyAbilitySuicide>(statsSo, *_enemy);
        case EnemyAbilityType::Splitter: return std::make_unique<EnemyAbilitySplitter>(statsSo, *_enemy);
        case EnemyAbilityType::JumpSlam: return std::make_unique<EnemyAbilityJumpSlam>(statsSo, *_enemy);
        case EnemyAbilityType::Summon: return std::make_unique<EnemyAbilitySummon>(statsSo, *_enemy);
        case EnemyAbilityType::LineCast: return std::make_unique<EnemyAbilityLineCast>(statsSo, *_enemy);
        case EnemyAbilityType::None: break;
    }
    return nullptr;
}

EnemyAbility* EnemyAbilityManager::FirstUsable() const {
    if (DifficultyManager::IsTutorial() && _enemy->EnemyStatsSo->IsBoss()) return nullptr;
    if (!_enemy->Character->IsNormal() || !_enemy->Character->IsOnFoot() || UsingAbility.IsUsing) return nullptr;

    // The order of the list is the priority: if the second and the fourth are both ready, the
    // second is used.
    const auto usable = std::ranges::find_if(Abilities, [](const auto& ability) { return ability->CanUseAbility(); });
    return usable != Abilities.end() ? usable->get() : nullptr;
}

void EnemyAbilityManager::DropAbilities(void (EnemyAbility::*lastAct)()) {
    UsingAbility.SetNotUsingAbility();
    // The routines run member functions of the abilities, so they have to stop before those
    // objects can be destroyed.
    StopRoutines();
    // The list is emptied before any last act runs, so a call that leads back here finds nothing
    // to drop twice. Each ability moves to the holding list before its act and stays alive there,
    // even if its own code is still on the call stack.
    for (auto& ability : std::exchange(Abilities, {})) std::invoke(lastAct, *_dropped.emplace_back(std::move(ability)));
}

} // namespace MyScript
