#pragma once

#include "game/config/Forward.h"

namespace Engine {
class LineRenderer;
}

/// How the shared effects look. Each starts afresh at every spawn.
namespace MyScript::EffectTemplates {

void Build(Node& node, EffectType type);

/// The child of a blast that takes its colour. A blast is built with a radius of 1.
inline constexpr const char* Coloured = "Coloured";
void BuildExplosion(Node& node);
void BuildSlam(Node& node);
void BuildHammerBlast(Node& node);

/// Points up.
void BuildMuzzle(Node& node);
void BuildImpact(Node& node);

/// It stands where the bolt lands. Its child draws the thin forks.
inline constexpr const char* Forks = "Forks";
void BuildLightning(Node& node);

/// A coloured stream round a bright core, with a flare at each end. Its owner places and sizes them.
struct BeamParts {
    Engine::LineRenderer& Line;
    Engine::LineRenderer& Core;
    Node& Start;
    Node& End;
};
BeamParts BuildBeam(Node& node, int layer);

} // namespace MyScript::EffectTemplates
