#pragma once

#include "game/characters/MyCharacter.h"

namespace MyScript {

struct CharacterDefinition {
    /// The first half of its clips' names.
    std::string Kind;
    enum TargetType TargetType = TargetType::Enemy;
    Sprite Image;
    Sprite MinimapIcon;

    /// The drawing's whole box, in world units.
    float Size = 1.3f;
    float Radius = 0.35f;
    float Mass = 1.0f;
    CharacterGait Gait = CharacterGait::Walk;

    /// With one it bursts in "<Kind>_Death", which has one event, at its end. Without, it falls over and lies there.
    bool HasDeathAnimation = false;

    /// Adds its attack and teleport clips, which give way to death alone. They may move the node "Body", which turns
    /// about the feet, and tint the node "Sprite".
    std::function<void(Engine::Animator&)> AddActionClips;

    /// The height of the top of its head above its node.
    float Top() const { return Size * 0.95f + Feet(); }

    /// It stands a little below its node, so that the collider is around its legs.
    float Feet() const { return -0.6f * Radius; }
};

/// Builds what heroes and enemies share, from the given subclasses of the six character components:
///
///     auto& enemy = CharacterBuilder::Build<Enemy, EnemyHealth, EnemyMovement, EnemyDash, EnemyVisual,
///                                           EnemyStatusEffect>(node, definition);
///
/// The node gets its tag and layer, a collider, a body and the engine's character parts, stun and hit flash included.
/// The animator is on `Character->Model`. A brain and a health bar are up to the caller.
class CharacterBuilder {
public:
    template <class Root, class Health, class Movement, class Dash, class Visual, class StatusEffect>
    static Root& Build(Node& node, const CharacterDefinition& definition) {
        Root& root = node.Add<Root>();
        MyCharacter& character = root;
        character._health = &node.Add<Health>();
        character._movement = &node.Add<Movement>();
        character._dash = &node.Add<Dash>();
        character._visual = &node.Add<Visual>();
        character._statusEffect = &node.Add<StatusEffect>();
        Assemble(character, definition);
        return root;
    }

private:
    static void Assemble(MyCharacter& character, const CharacterDefinition& definition);
};

} // namespace MyScript
