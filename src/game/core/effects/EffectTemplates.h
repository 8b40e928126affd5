#pragma once

#include "game/config/Forward.h"

/// How the shared effects look. All are particles, which start afresh at every spawn.
namespace MyScript::EffectTemplates {

void Build(Node& node, EffectType type);

/// The child of a blast that takes its colour. A blast is built with a radius of 1.
inline constexpr const char* Coloured = "Coloured";
void BuildExplosion(Node& node);
void BuildSlam(Node& node);

} // namespace MyScript::EffectTemplates
