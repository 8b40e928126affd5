#pragma once

#include "engine/base/FlatMap.h"
#include "engine/render/RenderQueue.h"

namespace Engine {

class ConfigReader;

struct ShakePreset {
    /// World units at the start, from where it dies away.
    float Strength = 0.15f;
    float Duration = 0.25f;

    /// Swings in a second.
    float Frequency = 22.0f;

    void Read(ConfigReader& in);
};

/// Looks at the world from its node's position, and never turns. The main one fills the screen; any other is drawn by
/// whoever wants its picture, as a minimap's image does with `Paint`.
///     node.Add<Camera>().MakeMain();
class Camera final : public Component {
public:
    /// Null while there is none.
    static Camera* Main() { return _main; }
    void MakeMain() { _main = this; }

    /// Half the height that it shows, in world units.
    float OrthographicSize = 6.0f;
    LayerMask Mask = AllLayers;
    Color Background = Palette::Ink;

    /// From 0 to 1: how dark the picture's corners are.
    float Vignette = 0.0f;

    /// How quickly it closes on its target.
    float FollowSharpness = 9.0f;

    FlatMap<Symbol, ShakePreset> ShakePresets;

    /// Jumps to the target, and from then on glides after it. It jumps again when the target leaves the picture at a
    /// stroke, as by a teleport. Null ends the following.
    void Follow(Node* target);
    void SnapToTarget();

    /// Shakes do not add up: the strongest one shows. They move only the picture, never the node.
    void Shake(const ShakePreset& preset);
    void Shake(Symbol preset) { Shake(ShakePresets.At(preset)); }

    /// `viewport` is the rectangle of the screen, in pixels, that the picture fills; without one it is the whole.
    Vec2 ScreenToWorld(Vec2 pixel, const Rect& viewport = WholeScreen()) const;
    Vec2 WorldToScreen(Vec2 position, const Rect& viewport = WholeScreen()) const;
    View ViewIn(const Rect& viewport = WholeScreen()) const;

    void Paint(Painter& painter, const Rect& viewport) const;

private:
    static Rect WholeScreen();

    void LateUpdate() override;

    float ShakeStrength() const;
    Vec2 ShakeOffset() const;

    static inline Ref<Camera> _main;

    Ref<Node> _target;
    Vec2 _lastTargetPosition;
    ShakePreset _shake{.Strength = 0.0f};
    double _shakeStart = 0.0;
    mutable RenderQueue _queue;
};

} // namespace Engine
