#include "engine/levels/LevelGenerator.h"

#include "engine/levels/LayoutSearch.h"

namespace Engine {
namespace {

/// Counted in steps rather than in time, so that a seed plays out alike on a slow machine and a fast one.
constexpr int StepsPerFrame = 16;

} // namespace

Routine LevelGenerator::Generate() {
    co_await NextFrame();
    std::optional<LevelDescription> description = _tasks.Describe();
    if (!description) co_return;

    Random random(Random::Shared().Next());
    LayoutSearch search(std::move(*description), random.Next());
    for (int steps = 1; search.Step(); ++steps) {
        if (steps % StepsPerFrame == 0) co_await NextFrame();
    }
    std::optional<LevelLayout> layout = search.Result();
    if (!layout) co_return;

    Node& root = GetNode().Build("Generated Level", [&](Node& node) {
        for (RoomInstance* room : GeneratedLevel::Create(node, std::move(*layout)).Rooms()) _tasks.Furnish(*room);
    });
    _tasks.PostProcess(root.Get<GeneratedLevel>(), random);
}

} // namespace Engine
