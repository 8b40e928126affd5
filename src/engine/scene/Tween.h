#pragma once

#include <functional>
#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Countdown.h"

namespace Engine {

class Node;

/// Changes a value over game time, linearly unless told otherwise:
///     Tween::Move(blade, target, 0.2f).SetEase(Ease::OutQuad).OnComplete([this] { Swing(); });
/// This is a handle: dropping it leaves the tween running, and every call on an ended one is harmless.
class Tween {
public:
    Tween() = default;

    /// `apply` gets the eased progress every frame, and exactly 1 at the end.
    static Tween Run(const Object& owner, float seconds, std::function<void(float)> apply);

    // These belong to the node they move. Positions are in the world.
    static Tween Move(Node& node, Vec2 to, float seconds);
    static Tween Jump(Node& node, Vec2 to, float height, float seconds);
    static Tween Scale(Node& node, Vec2 to, float seconds);

    static void KillAll(const Object& owner);

    Tween SetEase(Ease ease);
    Tween UseRealTime();
    Tween OnComplete(std::function<void()> action);

    bool IsRunning() const;

    /// Stops where it is, without completing.
    void Kill();

    /// Goes to the end now, and completes.
    void Finish();

private:
    explicit Tween(std::weak_ptr<Countdown> countdown) : _countdown(std::move(countdown)) {}

    std::weak_ptr<Countdown> _countdown;
};

} // namespace Engine
