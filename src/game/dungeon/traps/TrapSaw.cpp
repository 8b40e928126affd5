/*
 * Lays a rail and sends a blade along it in tweens, each of which starts the next when it
 * completes. The trap's node stays on the first cell and only the Blade child travels, so both
 * ends can be worked out at any time from the node's position and _farEnd.
 */
#include "game/dungeon/traps/TrapSaw.h"

#include "engine/levels/CellGrid.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Tween.h"
#include "game/core/Layers.h"
#include "game/dungeon/rooms/Furniture.h"

namespace MyScript {
namespace {

const Sprite Rail{"props/SawRail"};
const Sprite Disc{"props/Saw"};

constexpr float DiscSize = 1.25f;
constexpr float EdgeRadius = 0.42f;

} // namespace

void TrapSaw::Build(Node& container, const std::vector<Engine::Vec2i>& rail) {
    Node& node = container.AddChild("Saw Trap", Engine::CentreOf(rail.front()));
    auto& trap = node.Add<TrapSaw>();
    // A rail from cell (3, 4) to (7, 4) gives (4, 0), which also sets the angle of each rail
    // piece.
    trap._farEnd = (rail.back() - rail.front()).ToVec2();
    for (const Engine::Vec2i cell : rail)
        Furniture::AddFlat(node, "Rail", Rail, (cell - rail.front()).ToVec2())
            .GetNode()
            .SetLocalRotation(trap._farEnd.Angle());

    Node& blade = node.AddChild("Blade");
    auto& disc = Furniture::AddFlat(blade, "Disc", Disc);
    disc.SortingLayer = SortingLayers::Dynamic;
    disc.Size = Vec2{DiscSize, DiscSize};

    Node& edge = blade.AddChild("Edge");
    edge.Layer = Layers::Floor;
    // The edge moves with the blade but reports to the trap's node, where OnTriggerEnter is
    // handled.
    edge.Add<Engine::CircleCollider>(EdgeRadius, Engine::Collider::Trigger).ReportTo = node;
    Furniture::AddGlow(edge, 2.6f, Engine::Palette::Red.WithAlpha(0.5f)).SortingLayer = SortingLayers::Default;
    // Collider and glow start switched off together.
    edge.SetActive(false);

    trap.Blade = blade;
    trap.Animate(blade, "Saw_Spin");
}

void TrapSaw::SetActive(bool isActive) {
    SetWorking(isActive);

    // One journey at a time: a room that is entered again must not send a second one down the same rail.
    Engine::Tween::KillAll(*Blade);
    // Wherever the blade was stopped, it makes for the far end first.
    if (isActive) Travel(GetNode().Position() + _farEnd, GetNode().Position());
}

void TrapSaw::Travel(Vec2 destination, Vec2 wayBack) {
    Engine::Tween::Move(*Blade, destination, NextInterval())
        .SetEase(Engine::Ease::InOutSine)
        .OnComplete([this, destination, wayBack] { Travel(wayBack, destination); });
}

} // namespace MyScript
