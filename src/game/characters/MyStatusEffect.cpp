/*
 * Keeps a character's timed effects in one list per kind, fills them from a hit's stats and ages
 * them as game time passes. The adders all go through `Add`, which turns away effects that may not
 * start, then lists the effect and begins it. An ending effect is erased by `Unlist`, whichever
 * list holds it. The slow totals are summed from the lists on request, so they need no upkeep of
 * their own. `OnCreate` has to run first, because it finds the character that `Add` asks about its
 * health.
 */
#include "game/characters/MyStatusEffect.h"

#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "game/characters/MyCharacter.h"
#include "game/characters/MyCharacterHealth.h"
#include "game/characters/MyCharacterMovement.h"
#include "game/items/ItemStats.h"

namespace MyScript {
namespace {

// The chance is a percentage: 25 succeeds on a draw of up to 0.25.
bool Roll(float chance) {
    return Engine::Random::Shared().Value() <= chance / 100.0f;
}

// Ends only because `RemoveEffect` takes the effect off this very list. The list is read afresh
// each round, since an iterator would not survive the erasing.
template <class Effect>
void RemoveAll(const MyStatusEffect::List<Effect>& list) {
    while (!list.empty()) list.back()->RemoveEffect();
}

// The member pointer picks which field to add up. Slows add plainly and without a cap: 20 and 30
// give 50, and an empty list gives 0.
template <class Effect>
float Sum(const MyStatusEffect::List<Effect>& list, const float Effect::*percentage) {
    float sum = 0.0f;
    for (const auto& effect : list) sum += *effect.*percentage;
    return sum;
}

} // namespace

template <class Effect, class... Values>
void MyStatusEffect::Add(List<Effect>& list, const StatusEffectBuilder& builder, Values... values) {
    // The one gate for new effects: a zero or negative duration, an inactive component or a dead
    // character leaves the lists untouched.
    if (builder.Duration <= 0.0f || !IsActive() || _myCharacter->GetMyCharacterHealth().IsDead()) return;
    // Listed before it begins, so that whatever `Begin` reads from the lists already counts the
    // new effect.
    list.emplace_back(std::make_shared<Effect>(builder, values...))->Begin();
}

template <class Effect>
void MyStatusEffect::CountDown(const List<Effect>& list) {
    // A snapshot, because effects remove themselves, and a tick that kills removes them all.
    _walked.assign(list.begin(), list.end());
    // The snapshot shares ownership, so an effect that leaves its list during the walk stays alive
    // until the walk is over.
    for (const auto& effect : _walked) effect->CountDown(Engine::Time::Delta());
    // The vector is shared by the walks of all kinds, so one must finish before the next begins.
    // Clearing it lets go of effects that have ended.
    _walked.clear();
}

// Each kind that the stats hold is handled on its own, so one hit can leave several effects. Only
// the slows and the stun are rolled for; damage over time and invulnerability carry no chance.
void MyStatusEffect::AddStatusEffects(const StatusEffectStats& stats, const ItemStats* itemStats,
                                      float dealerLifeSteal) {
    Node* caster = &GetNode();
    if (const auto& slow = stats.SlowMovementSpeed; slow && Roll(slow->Chance))
        AddSlowMovementSpeedStatusEffect(slow->Duration, caster, slow->MovementSpeedPercentage, slow->Effect);
    if (const auto& slow = stats.SlowAttackSpeed; slow && Roll(slow->Chance))
        AddSlowAttackSpeedStatusEffect(slow->Duration, caster, slow->AttackSpeedPercentage, slow->Effect);
    if (const auto& stun = stats.Stun; stun && Roll(stun->Chance))
        AddStunStatusEffect(stun->Duration, caster, stun->Effect);
    if (const auto& burn = stats.DamageOvertime) {
        // A burn of 20 with a weapon damage of 50 gives 20 * 50 / 100 = 10. Without item stats the
        // 20 is used as it is.
        const float damage =
            itemStats ? burn->Damage * itemStats->GetWeaponStat(WeaponStatType::Damage) / 100.0f : burn->Damage;
        AddDamageOvertimeStatusEffect(burn->Duration, caster, damage, burn->Interval, dealerLifeSteal,
                                      _myCharacter->TargetType, burn->Effect);
    }
    if (const auto& ward = stats.Invulnerable) AddInvulnerableStatusEffect(ward->Duration, caster, ward->Effect);
}

void MyStatusEffect::AddStunStatusEffect(float duration, Node* caster, StatusEffectVisual effect) {
    Add(StunStatusEffects, {*this, duration, caster, effect});
}

void MyStatusEffect::AddInvulnerableStatusEffect(float duration, Node* caster, StatusEffectVisual effect) {
    Add(InvulnerableStatusEffects, {*this, duration, caster, effect});
}

void MyStatusEffect::AddSlowMovementSpeedStatusEffect(float duration, Node* caster, float movementSpeedPercentage,
                                                      StatusEffectVisual effect) {
    Add(SlowMovementSpeedStatusEffects, {*this, duration, caster, effect}, movementSpeedPercentage);
}

void MyStatusEffect::AddSlowAttackSpeedStatusEffect(float duration, Node* caster, float attackSpeedPercentage,
                                                    StatusEffectVisual effect) {
    Add(SlowAttackSpeedStatusEffects, {*this, duration, caster, effect}, attackSpeedPercentage);
}

void MyStatusEffect::AddDamageOvertimeStatusEffect(float duration, Node* caster, float damage, float interval,
                                                   float dealerLifeSteal, TargetType targetType,
                                                   StatusEffectVisual effect) {
    Add(DamageOvertimeStatusEffects, {*this, duration, caster, effect}, damage, interval, dealerLifeSteal, targetType);
}

void MyStatusEffect::RemoveAllEffects() {
    RemoveAll(StunStatusEffects);
    RemoveAll(SlowAttackSpeedStatusEffects);
    RemoveAll(SlowMovementSpeedStatusEffects);
    RemoveAll(DamageOvertimeStatusEffects);
    RemoveAll(InvulnerableStatusEffects);
}

float MyStatusEffect::SlowMovementSpeedPercentage() const {
    return Sum(SlowMovementSpeedStatusEffects, &SlowMovementSpeedStatusEffect::MovementSpeedPercentage);
}

float MyStatusEffect::SlowAttackSpeedPercentage() const {
    return Sum(SlowAttackSpeedStatusEffects, &SlowAttackSpeedStatusEffect::AttackSpeedPercentage);
}

void MyStatusEffect::UpdateSlowMovementSpeedStatusEffect() {
    // An enemy's own speed rule counts its slows already.
    const bool isEnemy = _myCharacter->TargetType == TargetType::Enemy;
    // A slow is a loss, hence the minus: slows of 20 and 30 pass -50.
    _myCharacter->GetMyCharacterMovement().SetMovementSpeed(isEnemy ? 0.0f : -SlowMovementSpeedPercentage());
}

void MyStatusEffect::OnCreate() {
    _myCharacter = &GetNode().Get<MyCharacter>();
    _myCharacter->GetMyCharacterHealth().OnDeath.Connect(*this, &MyStatusEffect::RemoveAllEffects);
}

void MyStatusEffect::Update() {
    // While game time stands still, no effect is walked at all.
    if (Engine::Time::Delta() <= 0.0f) return;
    CountDown(StunStatusEffects);
    CountDown(SlowMovementSpeedStatusEffects);
    CountDown(SlowAttackSpeedStatusEffects);
    CountDown(DamageOvertimeStatusEffects);
    // Counted after the damage over time, so an invulnerability in its last frame is still listed
    // while that frame's burns tick.
    CountDown(InvulnerableStatusEffects);
}

// The caller knows its effect only by the base type, so all the lists are searched by address. An
// effect that is in none of them changes nothing.
void MyStatusEffect::Unlist(const BaseStatusEffect& effect) {
    const auto eraseFrom = [&](auto&... lists) {
        (std::erase_if(lists, [&](const auto& listed) { return listed.get() == &effect; }), ...);
    };
    eraseFrom(StunStatusEffects, SlowMovementSpeedStatusEffects, SlowAttackSpeedStatusEffects,
              DamageOvertimeStatusEffects, InvulnerableStatusEffects);
}

} // namespace MyScript
