#pragma once

#include "engine/actors/Character.h"

namespace Engine {

/// The level's player characters, which is where brains look for a target.
class Players final : public Singleton<Players> {
public:
    /// A character is listed once, however often it is added.
    void Add(Character& player);
    void Remove(const Character& player);

    const std::vector<Ref<Character>>& All() const { return _players; }
    Character* NearestAlive(Vec2 position) const;

private:
    std::vector<Ref<Character>> _players;
};

} // namespace Engine
