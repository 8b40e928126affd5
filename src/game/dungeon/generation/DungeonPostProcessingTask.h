#pragma once

#include "engine/base/Random.h"
#include "game/config/Forward.h"

namespace MyScript::DungeonPostProcessingTask {

/// Puts the hero into a level that has just been built, registers its rooms with their doors, and has it announced.
void Run(Engine::GeneratedLevel& level, Engine::Random random);

} // namespace MyScript::DungeonPostProcessingTask
