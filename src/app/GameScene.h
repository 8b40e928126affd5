#pragma once

namespace Engine {
class Node;
} // namespace Engine

namespace MyScript {

/// Builds every manager and screen of the game under a node, in a scene that has the engine's services.
void BuildGame(Engine::Node& game);

} // namespace MyScript
