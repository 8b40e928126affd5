#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "game/core/Interfaces.h"

namespace Engine {
class SpriteRenderer;
}

namespace MyScript {

/// Something that the player taps, and that is outlined while it is highlighted.
/// It belongs on the node whose collider is on the `Interactable` layer.
class BaseInteractable : public Engine::Component, public IInteractable {
public:
    Node& GetRootTransform() const override { return GetNode(); }
    void Highlight(bool value, bool isAuto) final;

    Ref<Engine::SpriteRenderer> SpriteRenderer;
    Engine::Color OutlineColor = Engine::Palette::White;
};

} // namespace MyScript
