#pragma once

#include <optional>

#include "engine/base/Random.h"
#include "engine/levels/GeneratedLevel.h"

namespace Engine {

/// Makes a level under its own node, a little in each frame:
///     co_await generator.Generate();
/// An attempt that fails, or is stopped, leaves nothing behind. Its seed comes from `Random::Shared()`.
class LevelGenerator final : public Component {
public:
    /// The game's share of an attempt, in the order it is asked for.
    struct Tasks {
        /// Nothing fails the attempt.
        std::function<std::optional<LevelDescription>()> Describe;

        /// Fills a room's node. No hook runs before every room is furnished.
        std::function<void(RoomInstance&)> Furnish;

        /// Gets the attempt's random stream.
        std::function<void(GeneratedLevel&, Random)> PostProcess;
    };

    explicit LevelGenerator(Tasks tasks) : _tasks(std::move(tasks)) {}

    Routine Generate();

private:
    Tasks _tasks;
};

} // namespace Engine
