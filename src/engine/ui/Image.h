#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

class Camera;

/// A sprite, as large as fits in the widget without being distorted. With no sprite it shows only its skin.
class Image final : public Widget {
public:
    enum class FillMethod { Horizontal, Vertical, Radial };

    Engine::Sprite Sprite;
    Color Tint = Palette::White;

    /// In place of the sprite, what a camera sees. It covers the whole widget.
    Ref<Camera> Picture;

    /// Covers the whole widget, whatever the sprite's shape.
    bool Stretches = false;

    /// As `ImageStyle::Detail`.
    float Detail = 1.0f;

    /// The share that shows: from the left, from the bottom, or clockwise from the top.
    float FillAmount = 1.0f;
    FillMethod Fill = FillMethod::Horizontal;

private:
    void Draw(Brush& brush) const override;
};

} // namespace Engine
