#pragma once

#include "game/characters/enemy/abilities/Telegraph.h"

namespace Engine {
class LineRenderer;
class ShapeRenderer;
} // namespace Engine

namespace MyScript {

/// A lane that turns from white to red. Its ends are round, as are those of the beam or charge that follows.
class CastingLine final : public Telegraph {
public:
    static void Build(Node& node);

    /// Where a line meets the first obstacle, or else its full length.
    static Vec2 EndOf(Vec2 start, Vec2 direction, float length);

    void Initialization(std::function<void()> onLineCastCompleted, Vec2 startPoint, Vec2 direction, float lineWidth,
                        float lineLength, float warningDuration);

private:
    void Show(float fill, float opacity) override;

    Engine::ShapeRenderer* _area = nullptr;
    Engine::LineRenderer* _line = nullptr;
};

} // namespace MyScript
