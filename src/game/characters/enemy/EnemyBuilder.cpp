/*
 * Assembles the template of an enemy kind on a bare node. `DefinitionOf` translates the kind's
 * entry for the shared character builder, which makes the common components. `BuildEnemy` then
 * adds the enemy's own parts, stores pointers to them in `Enemy` and adds the brain last. The
 * parts reach each other through those pointers, so a new part belongs before the brain.
 */
#include "game/characters/enemy/EnemyBuilder.h"

#include "engine/actors/SpriteFeedback.h"
#include "game/characters/CharacterBuilder.h"
#include "game/characters/MyCharacterDash.h"
#include "game/characters/MyStatusEffect.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyAnimation.h"
#include "game/characters/enemy/EnemyCollision.h"
#include "game/characters/enemy/EnemyDamage.h"
#include "game/characters/enemy/EnemyHealth.h"
#include "game/characters/enemy/EnemyHealthBar.h"
#include "game/characters/enemy/EnemyInteraction.h"
#include "game/characters/enemy/EnemyMovement.h"
#include "game/characters/enemy/EnemyVisual.h"
#include "game/characters/enemy/abilities/EnemyAbilityManager.h"
#include "game/characters/enemy/ai/EnemyBrain.h"
#include "game/core/Layers.h"

namespace MyScript {
namespace {

const Sprite EnemyIcon{"minimap/Enemy"}, BossIcon{"minimap/Boss"};
const Sprite Swipe{"effects/Slash"}, Glow{"effects/Glow"};

/// The ability's own cooldown paces an enemy's dashes.
class EnemyDash final : public MyCharacterDash {
public:
    void Initialization(const DashBaseStats& dashBaseStats) override {
        MyCharacterDash::Initialization(dashBaseStats);
        // Set after the base call, so that this short refill is the one that stays.
        Cooldown.RefillDuration = 0.1f;
    }
};

/// A stun also breaks the basic attack off.
class EnemyStatusEffect final : public MyStatusEffect {
public:
    // The base class adds its stuns through this virtual method, so a stun rolled from a hit
    // breaks the attack off as well as one added directly.
    void AddStunStatusEffect(float duration, Node* caster, StatusEffectVisual effect) override {
        MyStatusEffect::AddStunStatusEffect(duration, caster, effect);
        GetNode().Get<EnemyDamage>().StopAttack();
    }
};

// The clip callback holds the entry by reference and runs later than this function, which is one
// reason why the entry must outlive the build.
CharacterDefinition DefinitionOf(const EnemyStatsSO& kind) {
    return {.Kind = std::string(Engine::NameOf(kind.NameType)),
            .TargetType = TargetType::Enemy,
            .Image = kind.Sprite,
            .MinimapIcon = kind.IsBoss() ? BossIcon : EnemyIcon,
            .Size = kind.Body.Size,
            .Radius = kind.Body.Radius,
            .Mass = kind.Body.Mass,
            .Gait = kind.Body.Gait,
            .HasDeathAnimation = kind.HasDeathAnimation,
            .AddActionClips = [&kind](Engine::Animator& animator) { EnemyAnimation::AddClips(animator, kind); }};
}

/// The flourishes that the attack clips switch on, in front of the model.
void AddFlourishes(Node& model, float size) {
    // Positions and sides are given for a body of size 1 and grow with it. At size 2 the swipe
    // sits at (1.0, 0.76) and is 1.9 wide. The node starts inactive, so nothing shows until a clip
    // switches it on. The sprite is returned by reference so that the caller can adjust it, as the
    // glow does.
    const auto add = [&](std::string name, Sprite image, Vec2 position, float side, Engine::Color tint) -> auto& {
        Node& node = model.AddChild(std::move(name), position * size);
        node.SetActive(false);
        auto& sprite = node.Add<Engine::SpriteRenderer>(image, SortingLayers::EnemyEffect);
        sprite.Size = Vec2{side, side} * size;
        sprite.Tint = tint;
        return sprite;
    };
    add("Swipe", Swipe, {0.5f, 0.38f}, 0.95f, Engine::Color::Hex(0xff8a78));
    add("Glow", Glow, {0.25f, 0.5f}, 1.1f, Engine::Color::Hex(0xff7a4a)).Blend = Engine::Blend::Additive;
}

EnemyHealthBar& AddHealthBar(Node& node, const CharacterDefinition& definition) {
    // A hovering body is drawn higher, so its bar needs more room: 0.41 above the top instead of
    // 0.16.
    const float hover = definition.Gait == CharacterGait::Hover ? 0.25f : 0.0f;
    auto& bar = node.Add<EnemyHealthBar>();
    bar.Offset = {0.0f, definition.Top() + hover + 0.16f};
    // The width follows the body: size 2 gives a bar of 1.2.
    bar.Size.X = 0.6f * definition.Size;
    bar.SortingLayer = SortingLayers::Overlay;
    bar.HidesWhenFull = true;
    return bar;
}

} // namespace

void BuildEnemy(Node& node, const EnemyStatsSO& kind) {
    const CharacterDefinition definition = DefinitionOf(kind);
    // The components named here are made by the builder, so below they are fetched with `Get`.
    // Those that only an enemy has are made with `Add`.
    auto& enemy = CharacterBuilder::Build<Enemy, EnemyHealth, EnemyMovement, EnemyDash, EnemyVisual, EnemyStatusEffect>(
        node, definition);
    // Keeps a pointer to the entry, not a copy.
    enemy.EnemyStatsSo = &kind;
    enemy.EnemyHealth = &node.Get<EnemyHealth>();
    enemy.EnemyMovement = &node.Get<EnemyMovement>();
    enemy.EnemyVisual = &node.Get<EnemyVisual>();
    // Goes on the model, because it looks for the animator on its own node. `EnemyDamage` connects
    // to its signals through this pointer when it is created, so the pointer has to be set by
    // then.
    enemy.EnemyAnimation = &enemy.Character->Model.Add<EnemyAnimation>();
    enemy.EnemyDamage = &node.Add<EnemyDamage>();
    enemy.EnemyAbilityManager = &node.Add<EnemyAbilityManager>();
    enemy.EnemyCollision = &node.Add<EnemyCollision>();
    enemy.EnemyHealthBar = &AddHealthBar(node, definition);
    enemy.EnemyInteraction = &EnemyInteraction::AddTo(enemy);

    // Inside the body, so that no shot starts in the wall that its enemy leans on.
    enemy.ShotTransform = &node.AddChild("Shot", {0.0f, 0.5f * kind.Body.Radius});
    // It has a node of its own under the feedback node, but works on the main sprite.
    enemy.DetonateFlicker =
        &enemy.FeedBackTransform->AddChild("Detonate Flicker").Add<Engine::Flicker>(*enemy.MainSprite);
    enemy.DetonateFlicker->FlickerColor = Engine::Palette::Gold;
    AddFlourishes(enemy.Character->Model, kind.Body.Size);
    // By now the pointers to all the parts above are set.
    AddEnemyBrain(enemy);
}

} // namespace MyScript
