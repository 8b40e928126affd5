/*
 * Puts together the nodes and engine parts of a character from the measures in its definition.
 * `Build` has already added the character's own components when `Assemble` runs, and `Assemble`
 * stores the new parts in the character for others to use. The helpers depend on one another
 * through those stored pointers: the model comes first, the effect containers hang from its visual
 * node, and the shield hangs from the effect container. Heights are measured from the character's
 * node, with the feet slightly below it.
 */
#include "game/characters/CharacterBuilder.h"

#include "engine/actors/CharacterOrientation.h"
#include "engine/actors/CharacterStun.h"
#include "engine/actors/HealthBar.h"
#include "engine/actors/SpriteFeedback.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/MyCharacterHealth.h"
#include "game/characters/MyCharacterVisual.h"
#include "game/characters/MyStatusEffect.h"
#include "game/core/Layers.h"
#include "game/core/minimap/MinimapIcon.h"

namespace MyScript {
namespace {

using Engine::SpriteRenderer;

const Sprite Shadow{"effects/Shadow"}, Smoke{"effects/Smoke"}, Bubble{"effects/Bubble"};

void AddPuff(Node& model, float size) {
    Node& puff = model.AddChild("Puff", {0.0f, size * 0.4f});
    puff.SetActive(false);
    puff.SetLocalScale(size);
    puff.Add<Engine::ParticleSystem>(Engine::ParticleDefinition{.Sprite = Smoke,
                                                                .Burst = 7,
                                                                .Lifetime = {0.35f, 0.55f},
                                                                .Radius = {0.05f, 0.2f},
                                                                .Speed = {1.2f, 2.4f},
                                                                .Gravity = {0.0f, 1.5f},
                                                                .Drag = 6.0f,
                                                                .Size = {0.35f, 0.55f},
                                                                .EndScale = 0.3f,
                                                                .ScaleEase = Engine::Ease::InQuad,
                                                                .Rotation = {0.0f, 360.0f},
                                                                .StartColor = Engine::Palette::Paper,
                                                                .EndColor = Engine::Palette::Muted},
                                     SortingLayers::Effect);
}

// The order of the calls is the order of precedence: death comes first, the action clips give way
// to it alone, and idle stands last without a condition, as the fallback. A clip added in the
// wrong place would hide those below it or be hidden itself.
void AddClips(Engine::Animator& animator, const CharacterDefinition& definition) {
    using Engine::MovementState;
    using Engine::PlayWhen;
    namespace Parameter = Engine::CharacterParameter;

    // The clip is loaded under its shared name and only then named after the kind, so "Dash" for
    // the kind "Bat" becomes "Bat_Dash".
    const auto add = [&](std::string_view clip, PlayWhen when) {
        animator.Add(Engine::AnimationClip::Load("characters", clip).Named(fmt::format("{}_{}", definition.Kind, clip)),
                     when);
    };
    // `MyCharacterVisual` takes its own flag from the character's stats to choose how the body
    // leaves, so the two flags have to agree.
    add(definition.HasDeathAnimation ? "Death" : "Collapse", PlayWhen::Bool(Parameter::Dead));
    // The function is optional, and calling an empty `std::function` would throw.
    if (definition.AddActionClips) definition.AddActionClips(animator);
    add("Dash", PlayWhen::State(MovementState::Dashing));
    add("Stunned", PlayWhen::Bool(Parameter::Stunned));

    // The heavy ones shrug hits off; they would do nothing but flinch under six weapons.
    if (definition.Gait != CharacterGait::Stomp) add("Hit", PlayWhen::Trigger(Parameter::Damage));
    add(fmt::format("{}Move", definition.Gait), PlayWhen::State(MovementState::Walking));
    add(fmt::format("{}Idle", definition.Gait), {});
}

Node& AddModel(MyCharacter& character, const CharacterDefinition& definition) {
    character.VisualContainer = &character.GetNode().AddChild("Visual");
    character.VisualContainer->Add<Engine::SortingGroup>(SortingLayers::Dynamic);

    // The model's origin lies at the feet and the sprite's pivot is there too, so turning or
    // scaling the model keeps the feet in place.
    Node& model = character.VisualContainer->AddChild("Model", {0.0f, definition.Feet()});
    auto& sprite =
        model.AddChild("Body").AddChild("Sprite").Add<SpriteRenderer>(definition.Image, SortingLayers::Dynamic);
    sprite.Pivot = Engine::Pivots::Feet;
    sprite.Size = Vec2{definition.Size, definition.Size};
    character.MainSprite = &sprite;

    AddPuff(model, definition.Size);
    AddClips(model.Add<Engine::Animator>(), definition);
    return model;
}

// The shadow hangs from the root, not from the visual container, so it stays on the ground when
// the container is lifted.
SpriteRenderer& AddShadow(Node& root, const CharacterDefinition& definition) {
    auto& shadow =
        root.AddChild("Shadow", {0.0f, definition.Feet()}).Add<SpriteRenderer>(Shadow, SortingLayers::Default);
    shadow.Size = Vec2{0.8f, 0.34f} * definition.Size;
    return shadow;
}

void AddEffectContainers(MyCharacter& character, const CharacterDefinition& definition) {
    // With the default size 1.3 and radius 0.35, the feet are at -0.21 and the middle is at -0.21
    // + 0.585 = 0.375.
    const float middle = definition.Feet() + definition.Size * 0.45f;
    Node& effects = character.VisualContainer->AddChild("Effects", {0.0f, middle});
    character.EffectContainer = &effects;

    const auto add = [&](StatusEffectType type, float height) {
        // Heights are given from the character's node, but the parent already sits at `middle`, so
        // that is taken off. By default the top is at 1.025, which puts the stun container at
        // 0.65.
        Node& container = effects.AddChild(std::string(Engine::NameOf(type)), {0.0f, height - middle});
        // Effects are made to fit the default size, so a character of size 2.6 shows them at twice
        // the scale.
        container.SetLocalScale(definition.Size / CharacterDefinition().Size);
        character.GetMyStatusEffect().EffectContainers[type] = &container;
    };
    add(StatusEffectType::Stun, definition.Top());
    add(StatusEffectType::SlowAttackSpeed, definition.Top());
    add(StatusEffectType::SlowMovementSpeed, definition.Feet());
    add(StatusEffectType::DamageOvertime, middle);
    add(StatusEffectType::Invulnerable, middle);
}

void AddShield(MyCharacter& character, const CharacterDefinition& definition) {
    Node& shield = character.EffectContainer->AddChild("Shield");
    shield.SetActive(false);
    character.ShieldEffect = &shield;

    auto& bubble = shield.Add<SpriteRenderer>(Bubble, SortingLayers::Effect);
    bubble.Size = Vec2{1.25f, 1.25f} * definition.Size;
    bubble.Tint = Engine::Palette::Blue;

    auto& bar = shield.Add<Engine::HealthBar>();
    // The top of the head is half a size above the middle, so the bar floats 0.4 above the head
    // whatever the size.
    bar.Offset = {0.0f, definition.Size * 0.5f + 0.4f};
    bar.FillColor = Engine::Palette::Blue;
    bar.SortingLayer = SortingLayers::Overlay;
    character.ShieldHealthBar = &bar;
}

} // namespace

// Needs the component pointers that `Build` sets, since it reaches through the health, the visual
// and the status effect.
void CharacterBuilder::Assemble(MyCharacter& character, const CharacterDefinition& definition) {
    Node& root = character.GetNode();
    const bool isHero = definition.TargetType == TargetType::Player;
    root.Tag = isHero ? Tags::Player : Tags::Enemy;
    root.Layer = isHero ? Layers::Player : Layers::Enemy;
    character.TargetType = definition.TargetType;
    character.IDamageable = character._health;

    // `AddModel` is an argument here, so it has run before the character part is added. It also
    // sets `MainSprite`, which the hit flash below dereferences.
    character.Character = &root.Add<Engine::Character>(AddModel(character, definition));
    character.HitCollider = &root.Add<Engine::CircleCollider>(definition.Radius);
    root.Add<Engine::Body>(definition.Mass);
    character.Controller = &root.Add<Engine::Controller>();
    character.Orientation = &root.Add<Engine::CharacterOrientation>();
    root.Add<Engine::CharacterStun>();
    root.Add<Engine::HitFlash>(*character.MainSprite);

    character._visual->ShadowSpriteRenderer = &AddShadow(root, definition);
    character.MinimapObj = &AddMinimapIcon(root, definition.MinimapIcon, 1.0f, isHero ? 2 : 1);
    character.FeedBackTransform = &root.AddChild("Feedback");
    AddEffectContainers(character, definition);
    AddShield(character, definition);
}

} // namespace MyScript
