/*
 * Draws a warning lane that is cut short at the first obstacle, and passes the callback on to be
 * run when the filling is over. Initialization fixes both ends once, and Show then recolours the
 * line and sizes the bar from them.
 */
#include "game/characters/enemy/abilities/CastingLine.h"

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "game/core/Layers.h"

namespace MyScript {

void CastingLine::Build(Node& node) {
    auto& line = node.Add<CastingLine>();
    line._line = &node.Add<Engine::LineRenderer>(SortingLayers::Default, SortingOrder);
    line._area = &node.Add<Engine::ShapeRenderer>(SortingLayers::Default, SortingOrder + 1);
}

Vec2 CastingLine::EndOf(Vec2 start, Vec2 direction, float length) {
    const auto wall = Engine::Physics::Raycast(start, direction, length, {Engine::MaskOf(Layers::Obstacle), false});
    return wall ? wall->Point : start + direction * length;
}

void CastingLine::Initialization(std::function<void()> onLineCastCompleted, Vec2 startPoint, Vec2 direction,
                                 float lineWidth, float lineLength, float warningDuration) {
    _line->Start = startPoint;
    _line->End = EndOf(startPoint, direction, lineLength);
    _line->Width = lineWidth;
    GetNode().SetPosition(Engine::Lerp(_line->Start, _line->End, 0.5f));
    GetNode().SetRotation(direction.Angle());
    StartFilling(warningDuration, std::move(onLineCastCompleted));
}

void CastingLine::Show(float fill, float opacity) {
    // A fill of 1 gives 0.75, which takes the start from black to dark red and the end from white
    // to 1, 0.25, 0.25.
    const float red = 0.75f * fill;
    _line->StartColor = {red, 0.0f, 0.0f, 0.5f * opacity};
    _line->EndColor = {1.0f, 1.0f - red, 1.0f - red, 0.5f * opacity};

    // The extra width leaves half a width for each round end: a line of 6 with a width of 1 needs
    // a bar of 7 by 1.
    const Vec2 size{Distance(_line->Start, _line->End) + _line->Width, _line->Width};
    _area->SetBar(size, Engine::Palette::Red.WithAlpha(Engine::Lerp(0.18f, 0.34f, fill) * opacity))
        .SetBorder(EdgeWidth, Edge.WithAlpha(opacity));
}

} // namespace MyScript
