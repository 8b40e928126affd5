/*
 * Works out a trap's damage and pace, drives its animators through one shared flag, and hurts the
 * hero on contact. A pulsing trap adds a loop: the flag starts the strike, the clip's event at its
 * end starts HoldAndRest, and that clears the flag and sets it again for the next strike.
 */
#include "game/dungeon/traps/ITrap.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/core/Interfaces.h"
#include "game/core/Layers.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"
#include "game/stats/damage/DamageManager.h"
#include "game/stats/registries/StatLedger.h"

namespace MyScript {
namespace {

const Symbol Active{"IsActive"};
const Symbol AnimationDone{"TrapAnimationDone"};

/// Traps grow with the rooms cleared this many times more slowly than enemies do.
constexpr float GrowthDivisor = 1.75f;

std::pair<float, float> DamageAndInterval(const DungeonFloorDataSo& floor, TrapType type) {
    if (type == TrapType::Spike) return {floor.TrapSpikeDamage, floor.TrapSpikeActivationInterval};
    if (type == TrapType::Saw) return {floor.TrapSawDamage, floor.TrapSawActivationInterval};
    // Any type other than spike and saw gets the projectile values.
    return {floor.TrapProjectileDamage, floor.TrapProjectileActivationInterval};
}

} // namespace

void ITrap::Initialization(DungeonRoomManager& room) {
    RoomManager = room;
    const auto& floor = DungeonGameManager::Instance().GetDungeonFloorDataSo(DungeonTables::CurrentFloor);
    std::tie(Damage, ActivationInterval) = DamageAndInterval(floor, Type);
    Damage = AddPercentage(Damage, DifficultyManager::GetCurrentDifficultyStats().Damage);
    // Growth is taken on the damage already adjusted for difficulty: 15 with an increment of 0.35
    // becomes 15 + 15 * 0.2 = 18. Damage was read anew from the floor above, so a repeated call
    // does not pile up.
    Damage += Damage * (DungeonRealtimeData::GetRoomClearedStatsIncrement(EnemyClassType::None) / GrowthDivisor);
}

Engine::Animator& ITrap::Animate(Node& part, std::string_view clip) {
    auto& animator = part.Add<Engine::Animator>();
    animator.Add(Engine::AnimationClip::Load("dungeon", clip), Engine::PlayWhen::Bool(Active));
    // Only the address is kept, so the part must last as long as the trap goes on switching it.
    return *_animators.emplace_back(&animator);
}

void ITrap::SetWorking(bool isWorking) const {
    for (Engine::Animator* animator : _animators) animator->SetBool(Active, isWorking);
}

float ITrap::NextInterval() const {
    // Drawn anew at each call: an interval of 1.5 gives anything from 1.2 to 1.8.
    return ActivationInterval * Engine::Random::Shared().Range(0.8f, 1.2f);
}

void ITrap::OnTriggerEnter(Engine::Collider& other) {
    Node& hero = other.GetNode();
    if (hero.Tag != Tags::Player) return;
    auto& target = hero.Get<IDamageable>();
    const StatInput input = StatInput{.DealerInitialDamage = Damage}.Against(target);
    DamageStats hit = DamageManager::GetDamageStats(TargetType::Player, &GetNode(), &hero, input);
    target.Damage(hit);
}

void PulsingTrap::SetActive(bool isActive) {
    SetWorking(isActive);
    // A routine left waiting would set the flag again after the room had switched the trap off.
    if (!isActive) StopRoutines();
}

void PulsingTrap::KeepTimeBy(Engine::Animator& animator) {
    animator.OnEvent(AnimationDone).Connect(*this, [this] {
        // Drops a round that is still running, since two at once would switch the flag against
        // each other.
        StopRoutines();
        StartRoutine(HoldAndRest());
    });
}

Engine::Routine PulsingTrap::HoldAndRest() {
    co_await Engine::WaitSeconds(NextInterval());
    SetWorking(false);
    co_await Engine::WaitSeconds(NextInterval());
    SetWorking(true);
}

} // namespace MyScript
