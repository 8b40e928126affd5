#pragma once

#include "game/dungeon/traps/ITrap.h"

namespace MyScript {

/// A blade that runs to and fro along its rail. It is harmless while it stands still.
class TrapSaw final : public ITrap {
public:
    /// The rail is a straight line of cells, in order.
    static void Build(Node& container, const std::vector<Engine::Vec2i>& rail);

    TrapSaw() : ITrap(TrapType::Saw) {}

    void SetActive(bool isActive) override;

    Ref<Node> Blade;

private:
    void Travel(Vec2 destination, Vec2 wayBack);

    /// From the trap's own position, which is the rail's other end.
    Vec2 _farEnd;
};

} // namespace MyScript
