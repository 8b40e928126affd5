/*
 * Builds one trap out of several cells: each gets its own plate and animator, while a single
 * collider covers the whole bed. SetWorking drives the plates together, and the first one leads,
 * its events switching the collider and keeping the time.
 */
#include "game/dungeon/traps/TrapSpike.h"

#include <ranges>

#include "engine/animation/Animator.h"
#include "engine/levels/CellGrid.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/dungeon/rooms/Furniture.h"

namespace MyScript {
namespace {

const Symbol SpikesOut{"SpikesOut"};
const Symbol SpikesIn{"SpikesIn"};
const Sprite Plate{"props/SpikePlate"};
const Sprite Spikes{"props/Spikes"};

} // namespace

void TrapSpike::Build(Node& container, const std::vector<Engine::Vec2i>& cells) {
    const Engine::Vec2i origin = cells.front();
    Node& node = container.AddChild("Spike Trap", origin.ToVec2());
    node.Layer = Layers::Floor;
    auto& trap = node.Add<TrapSpike>();

    std::vector<Engine::Vec2i> bed;
    // The collider and plates are placed relative to the first cell: (5, 2) and (6, 2) become (0,
    // 0) and (1, 0).
    for (const Engine::Vec2i cell : cells) bed.push_back(cell - origin);
    auto& points = node.Add<Engine::TileCollider>(bed, Engine::Collider::Trigger);
    points.SetEnabled(false);

    Engine::Animator& first = trap.AddPlate(Engine::CentreOf(bed.front()));
    // The handlers hold a reference to the collider, so it must stay on the node as long as the
    // first plate can send events.
    first.OnEvent(SpikesOut).Connect(trap, [&points] { points.SetEnabled(true); });
    first.OnEvent(SpikesIn).Connect(trap, [&points] { points.SetEnabled(false); });
    trap.KeepTimeBy(first);
    for (const Engine::Vec2i cell : bed | std::views::drop(1)) trap.AddPlate(Engine::CentreOf(cell));
}

Engine::Animator& TrapSpike::AddPlate(Vec2 position) {
    Node& cell = GetNode().AddChild("Cell", position);
    Furniture::AddFlat(cell, "Plate", Plate);
    Furniture::AddFlat(cell, "Spikes", Spikes).SortingLayer = SortingLayers::Default;

    Engine::Animator& animator = Animate(cell, "Spike_Rise");
    animator.Add(Engine::AnimationClip::Load("dungeon", "Spike_Rest"));
    return animator;
}

} // namespace MyScript
