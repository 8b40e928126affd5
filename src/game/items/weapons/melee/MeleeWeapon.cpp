/*
 * Flies a weapon to its target, swings it there and brings it back to its orbit, hurting what the
 * edge passes over. HandleAttack starts the flight, arrival starts the clip, and the clip's events
 * open the slash, close it and send the weapon home. While a slash is open, _sweptAngle holds the
 * arm angle up to which the arc has been tested, and LateUpdate carries it on. The node takes a
 * new heading at once, while Glide lets the model catch up.
 */
#include "game/items/weapons/melee/MeleeWeapon.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Trail.h"
#include "engine/scene/Tween.h"
#include "game/core/GetManager.h"
#include "game/core/Layers.h"
#include "game/core/services/SoundManager.h"

namespace MyScript {
namespace {

using Engine::Tween;

const Sprite Star{"effects/Star"};
constexpr Vec2 WorldUp{0.0f, 1.0f};

Engine::Trail& AddRibbon(Node& blade, float height, float width, int order) {
    auto& ribbon = blade.AddChild("Ribbon", {0.0f, height}).Add<Engine::Trail>(SortingLayers::Effect, order);
    ribbon.Lifetime = 0.15f;
    ribbon.Width = width;
    ribbon.EndAlpha = 0.45f;
    ribbon.IsEmitting = false;
    return ribbon;
}

} // namespace

MeleeWeapon::MeleeWeapon(Node& node, const WeaponTemplateSo& form, Symbol attackClip)
    : Weapon(node, form), _attackAnimationParameter(attackClip) {
    AddAttackClip(attackClip);

    // With a Size of 2 and a RibbonWidth of 0.4 the tip is at 0.92, the ribbon at 0.74 and the
    // gleam at 0.88 with a width of 0.12. Adding half of each width puts both outer edges at 0.94,
    // just past the tip.
    const float tip = 0.46f * form.Size;
    _ribbon = &AddRibbon(_blade, tip - 0.45f * form.RibbonWidth, form.RibbonWidth, -2);
    _gleam = &AddRibbon(_blade, tip - 0.1f * form.RibbonWidth, 0.3f * form.RibbonWidth, -1);
    _slashParticleSystem =
        &_gleam->GetNode().Add<Engine::ParticleSystem>(Engine::ParticleDefinition{.Sprite = Star,
                                                                                  .Blend = Engine::Blend::Additive,
                                                                                  .Lifetime = {0.15f, 0.3f},
                                                                                  .Direction = {50.0f, 130.0f},
                                                                                  .Speed = {0.8f, 2.4f},
                                                                                  .Drag = 5.0f,
                                                                                  .Size = {0.14f, 0.28f},
                                                                                  .EndScale = 0.2f},
                                                       SortingLayers::Effect);
}

void MeleeWeapon::SetEffectColor(Engine::Color color) {
    _ribbon->Tint = color.WithAlpha(0.85f);
    _gleam->Tint = Engine::Lerp(color, Engine::Palette::White, 0.7f);
    _slashParticleSystem->Tint = color;
}

float MeleeWeapon::GetInitialDamage() const {
    return FavouredDamage(PowerupType::MeleeFavor, PowerupType::RangedFavor);
}

void MeleeWeapon::OnDisable() {
    Weapon::OnDisable();
    // The tweens go first, or one still running would overwrite the pose that is reset below.
    Tween::KillAll(GetNode());
    Tween::KillAll(_model);
    SetSlashing(false);
    _swingPosition.reset();
    GetNode().SetLocalRotation(0.0f);
    _model.SetLocalPosition({});
    _model.SetLocalRotation(0.0f);
}

void MeleeWeapon::Update() {
    // Holds the node where it landed for the length of the swing, since its parent may move and
    // carry it along.
    if (_swingPosition) GetNode().SetPosition(*_swingPosition);
    Weapon::Update();
}

void MeleeWeapon::LateUpdate() {
    if (_sweptAngle) SweepEdge();
}

void MeleeWeapon::HandleAttack() {
    // An enemy is hurt at most once per attack, so the list starts empty. The target's position is
    // read only now: the weapon flies to where the target stood at the start.
    _damagedEnemies.clear();
    const Vec2 end = CurrentTarget->Position();
    // Mirrored for a target on the left, so that a swing always comes down from above.
    _model.SetLocalScale({end.X < GetNode().Position().X ? -1.0f : 1.0f, 1.0f});
    FlyTo(end, _strike.Definition().MoveToTargetTime, [this] {
        _swingPosition = GetNode().Position();
        OnArrival();
    });
}

void MeleeWeapon::OnArrival() {
    _animator.SetBool(_attackAnimationParameter, true);
}

void MeleeWeapon::OnAttackAnimationAttackStartedEvent() {
    SoundManager::PlaySound(_strike.Definition().WeaponSoundType);
    SetSlashing(true);
    SweepEdge();
}

void MeleeWeapon::OnAttackAnimationAttackDoneEvent() {
    // Covers the arc since the last test. It must come before the slash is closed, which clears
    // the angle.
    SweepEdge();
    SetSlashing(false);
}

void MeleeWeapon::OnAttackAnimationDoneEvent() {
    Weapon::OnAttackAnimationDoneEvent();
    // The state is already Cooldown during the flight home, but the weapon joins its orbit only on
    // arrival. Rotate runs inside the glide so that the step from the dealer's position onto the
    // orbit is smoothed too.
    FlyTo(_strike.DealerTransform->Position(), _strike.Definition().ReturnToPlayerTime, [this] {
        Glide([this] {
            GetNode().SetUp(WorldUp);
            CanRotateAroundPlayer = true;
            Rotate();
        });
    });
}

void MeleeWeapon::FlyTo(Vec2 end, float timeAtOneAttackASecond, std::function<void()> onArrival) {
    Node& node = GetNode();
    // Lets go of the held position, or Update would keep pulling the node back from its flight.
    _swingPosition.reset();
    _animator.SetBool(_attackAnimationParameter, false);
    Glide([&] { node.SetUp(end - node.Position()); });

    const float attackSpeed = _strike.Stat(WeaponStatType::AttackSpeed);
    Tween::KillAll(node);
    // A time of 0.3 becomes 0.15 at an attack speed of 2; a speed of zero or less counts as 1.
    Tween::Move(node, end, timeAtOneAttackASecond / (attackSpeed > 0.0f ? attackSpeed : 1.0f))
        .OnComplete(std::move(onArrival));
}

// Runs `change` at once, then offsets the model within the node so that it seems not to have
// moved, and eases the offset away. If the node turns from 30 to 90 degrees, the model starts at
// -60 and returns to 0. A new glide can cut an old one short, as it starts from wherever the model
// is.
void MeleeWeapon::Glide(const std::function<void()>& change) {
    constexpr float Seconds = 0.12f;
    const Vec2 position = _model.Position();
    const float rotation = _model.Rotation();
    change();

    const Vec2 offset = GetNode().World().InverseVector(position - GetNode().Position());
    const float turn = Engine::DeltaAngle(GetNode().Rotation(), rotation);
    const auto catchUp = [this, offset, turn](float progress) {
        _model.SetLocalPosition(offset * (1.0f - progress));
        _model.SetLocalRotation(turn * (1.0f - progress));
    };
    catchUp(0.0f);
    Tween::KillAll(_model);
    Tween::Run(_model, Seconds, catchUp).SetEase(Engine::Ease::OutCubic);
}

void MeleeWeapon::SetSlashing(bool isSlashing) {
    _sweptAngle = isSlashing ? std::optional(_arm.LocalRotation()) : std::nullopt;
    _ribbon->IsEmitting = _gleam->IsEmitting = isSlashing;
    _slashParticleSystem->Definition.RatePerUnit = isSlashing ? _form.SlashParticleRateOverDistance : 0.0f;
    if (isSlashing) _slashParticleSystem->Play();
}

void MeleeWeapon::SweepEdge() {
    constexpr float DegreesPerTest = 15.0f;
    if (!_sweptAngle) return;
    const float to = _arm.LocalRotation();
    const float from = *std::exchange(_sweptAngle, to);
    // Tests lie at most 15 degrees apart, so that a fast swing does not step over enemies between
    // frames: an arc of 40 degrees gets 3, the last at its end. With no arc at all, as when the
    // slash opens, there is still one.
    const int tests = std::max(1, Engine::CeilToInt(std::abs(to - from) / DegreesPerTest));

    for (int i = 1; i <= tests; ++i) {
        const float angle = Engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(tests));
        const Vec2 tip = _model.World().Point(_arm.LocalPosition() + WorldUp.Rotated(angle) * _form.Reach);
        Engine::Physics::OverlapCapsule(_arm.Position(), tip, _form.EdgeRadius,
                                        GetManager::TargetContactFilters(_strike.TargetType), _touched);
        for (const Engine::Collider* other : _touched) {
            // A hit may switch the weapon off, and the rest of the sweep must then be dropped.
            if (!IsActive()) return;
            HandleContact(other->GetNode());
        }
    }
}

void MeleeWeapon::HandleContact(Node& other) {
    const auto victim = Victim::Of(other, _strike.TargetType);
    if (!victim || Engine::Contains(_damagedEnemies, &other)) return;

    // Later tests of the same swing can touch this node again, and the entry makes them pass it
    // by.
    _damagedEnemies.emplace_back(other);
    _strike.ShowImpact(*victim, DamageEnemy(*victim));
    _strike.ApplyEffect(*victim);
}

DamageStats MeleeWeapon::DamageEnemy(const Victim& victim) {
    const DamageStats hit = _strike.Hit(victim, InputAgainst(victim));
    _strike.KnockBackEnemy(victim);
    return hit;
}

StatInput MeleeWeapon::InputAgainst(const Victim& victim) const {
    return StatInput::FromPlayerWeapon(*_strike.ItemStats, victim.Damageable, GetInitialDamage());
}

} // namespace MyScript
