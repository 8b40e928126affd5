/*
 * Draws a red warning disc with a second disc inside it that grows from the centre as the cast
 * runs. Place spawns one from the pool and hands over to Initialization, which stores the radius
 * before the filling starts because Show sizes both discs by it.
 */
#include "game/characters/enemy/abilities/CastingCircle.h"

#include "engine/render/ShapeRenderer.h"
#include "game/characters/enemy/EnemyManager.h"
#include "game/core/GetManager.h"

namespace MyScript {

void CastingCircle::Build(Node& node) {
    auto& circle = node.Add<CastingCircle>();
    circle._area = &node.Add<Engine::ShapeRenderer>(SortingLayers::Default, SortingOrder);
    circle._fill = &node.Add<Engine::ShapeRenderer>(SortingLayers::Default, SortingOrder + 1);
}

CastingCircle& CastingCircle::Place(Vec2 centre, float radius, float seconds, std::function<void()> onCompleted) {
    CastingCircle& circle =
        Engine::Pool::Spawn(EnemyManager::Instance().CastingCirclePrefab, centre, &GetManager::GetEffectContainer());
    circle.Initialization(radius, seconds, std::move(onCompleted));
    return circle;
}

void CastingCircle::Initialization(float radius, float seconds, std::function<void()> onCircleCastCompleted) {
    _radius = radius;
    StartFilling(seconds, std::move(onCircleCastCompleted));
}

void CastingCircle::Show(float fill, float opacity) {
    using Engine::Palette::Red;
    _area->SetDisc(_radius, Red.WithAlpha(0.18f * opacity)).SetBorder(EdgeWidth, Edge.WithAlpha(opacity));
    // With a radius of 2 and a fill of 0.5, the area stays at 2 while this disc is drawn at 1.
    _fill->SetDisc(_radius * fill, Red.WithAlpha(0.38f * opacity));
}

} // namespace MyScript
