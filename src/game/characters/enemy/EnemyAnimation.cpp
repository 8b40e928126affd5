/*
 * Gives an enemy's animator its action clips and turns the events inside them into signals for
 * other components. `AddClips` names each clip after the kind and ties it to a movement state, a
 * held flag or a one-time trigger. `OnCreate` then binds the events by position, so a clip must
 * have as many events as there are signals for it, which `CheckClips` enforces.
 */
#include "game/characters/enemy/EnemyAnimation.h"

#include "engine/actors/Character.h"
#include "engine/animation/Animator.h"
#include "engine/storage/Assets.h"
#include "game/config/enemies/EnemyStatsSO.h"
#include "game/core/GetManager.h"
#include "game/dungeon/modes/DifficultyManager.h"

namespace MyScript {
namespace {

using Engine::AnimationClip;

AnimationClip LoadClip(std::string_view name) {
    return AnimationClip::Load("enemies", name);
}

/// Stretched so that its second event, the blow, comes after the wind-up.
AnimationClip LoadStrike(EnemyAttackMotion motion, float windUp) {
    const AnimationClip clip = LoadClip(Engine::NameOf(motion));
    // Event times are shares of the clip's length. With the blow at 0.4 and a wind-up of 0.6
    // seconds, the clip lasts 1.5 seconds and the blow falls at 0.6.
    return clip.Lasting(windUp / clip.Events[1].Time);
}

} // namespace

void EnemyAnimation::AddClips(Engine::Animator& animator, const EnemyStatsSO& kind) {
    using Engine::PlayWhen;
    using enum Engine::MovementState;

    const auto add = [&](std::string_view name, const AnimationClip& clip, PlayWhen when) {
        // The kind's name in front keeps the same action of two kinds apart.
        animator.Add(clip.Named(fmt::format("{}_{}", kind.NameType, name)), when);
    };
    add("Attack", LoadStrike(kind.Body.Motion, kind.Body.WindUp), PlayWhen::State(Attacking));
    add("Cast", LoadStrike(EnemyAttackMotion::Cast, kind.Body.WindUp), PlayWhen::State(CastingAbility));
    for (const auto state : {TeleportFrom, TeleportTo})
        add(Engine::NameOf(state), LoadClip(Engine::NameOf(state)), PlayWhen::State(state));
    // These follow a flag, so they need a `Hold` with true to start and one with false to end. The
    // poses below are triggers and need only one `Play`.
    for (const Symbol pose : {EnemyPose::Charge, EnemyPose::Leap, EnemyPose::Channel})
        add(pose.Name(), LoadClip(pose.Name()), PlayWhen::Bool(pose));
    for (const Symbol pose : {EnemyPose::Appear, EnemyPose::Land})
        add(pose.Name(), LoadClip(pose.Name()), PlayWhen::Trigger(pose));
}

// The counts mirror the signals bound in `OnCreate`: three for a strike, two for each teleport
// half, one for death. Change them together. The first clip that differs ends the check.
void EnemyAnimation::CheckClips() {
    const auto check = [](std::string_view file, std::string_view clip, std::size_t events) {
        if (AnimationClip::Load(file, clip).Events.size() != events)
            throw Engine::AssetError(
                fmt::format("config/clips/{}.json: {}.Events: must have exactly {}", file, clip, events));
    };
    for (const auto motion : Engine::Members<EnemyAttackMotion>()) check("enemies", Engine::NameOf(motion), 3);
    check("enemies", "TeleportFrom", 2);
    check("enemies", "TeleportTo", 2);
    check("characters", "Death", 1);
}

void EnemyAnimation::Initialization() {
    // An increment of 20 gives a speed of 1.2. It is assigned outright, so a reused enemy does not
    // gather speed from life to life.
    _animator->Speed = 1.0f + DifficultyManager::GetCurrentDifficultyStats().AnimationSpeedIncrement / 100.0f;
}

void EnemyAnimation::Hold(Symbol pose, bool isHeld) const {
    _animator->SetBool(pose, isHeld);
}

void EnemyAnimation::Play(Symbol pose) const {
    _animator->SetTrigger(pose);
}

void EnemyAnimation::OnCreate() {
    _animator = &GetNode().Get<Engine::Animator>();
    for (const auto* clip : {"Attack", "Cast"})
        Bind(clip, {&OnAttackAnimationStarted, &OnAttackAnimationHit, &OnAttackAnimationDone});
    Bind("TeleportFrom", {&OnTeleportFromAnimationStarted, &OnTeleportFromAnimationEnded});
    Bind("TeleportTo", {&OnTeleportToAnimationStarted, &OnTeleportToAnimationEnded});
    Bind("Death", {&OnDeathAnimationDone});
}

// The order of the signals is the order of the events in the clip.
void EnemyAnimation::Bind(std::string_view clip, std::initializer_list<Engine::Signal<>*> signals) {
    std::vector<Symbol> events;
    for (const Engine::Signal<>* signal : signals) {
        // Numbered by how many came before, which gives "Attack0", "Attack1" and "Attack2".
        events.emplace_back(fmt::format("{}{}", clip, events.size()));
        // The pointer is captured by value, because the loop variable is gone by the time the
        // event fires.
        _animator->OnEvent(events.back()).Connect(*this, [signal] { signal->Emit(); });
    }
    GetManager::UpdateAnimationEvent(*_animator, clip, events);
}

} // namespace MyScript
