#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ease.h"
#include "engine/base/Interned.h"
#include "engine/base/NamedEnum.h"

namespace Engine {

class ConfigReader;

/// What a track changes. `X`, `Y` and `Rotation` add to the pose that the node was built with, and the scales multiply
/// it, so one clip suits many bodies. `Tint` and `Alpha` multiply the colour of the node's sprite without touching it.
/// `Sprite` and `Active` jump from key to key.
NAMED_ENUM(ClipChannel, X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Tint, Sprite, Active);

struct ClipKey {
    /// A share of the clip, from 0 to 1.
    float Time = 0.0f;

    /// For `Active`, 0 or 1.
    float Value = 0.0f;

    /// How the key is approached from the one before.
    Ease Easing = Ease::InOutSine;
    Color Tint{};
    Sprite Image{};
};

struct ClipTrack {
    /// The name of a node anywhere below the animator's. Empty for the animator's own.
    std::string Target;
    ClipChannel Channel = ClipChannel::X;
    std::vector<ClipKey> Keys;
};

struct ClipEvent {
    /// A share of the clip, from 0 to 1.
    float Time = 0.0f;
    Symbol Name;
};

/// A motion and its timed events. Every time in it is a share of `Duration`, so a clip can be stretched as a whole.
/// Copies are cheap and share their tracks. A file of clips reads:
///
///     {"Hop": {"Duration": 0.4, "Loops": true,
///              "Tracks": {"Body.Y": [[0, 0], [0.5, 0.2, "OutQuad"], [1, 0, "InQuad"]],
///                         "Body.Tint": [[0, "ff8080"], [1, "ffffff"]],
///                         "Dust.Active": [[0, false], [0.9, true]],
///                         "Rotation": [[0, 0], [1, 360, "Linear"]]},
///              "Events": [[1, "Landed"]]}}
class AnimationClip {
public:
    std::string Name;
    float Duration = 1.0f;
    bool Loops = false;

    /// In time order. Whoever holds the clip may rename or replace them.
    std::vector<ClipEvent> Events;

    /// A clip of config/clips/<file>.json, which is read once: AnimationClip::Load("characters", "Walk").
    static AnimationClip Load(std::string_view file, std::string_view name);

    AnimationClip Named(std::string name) const;
    AnimationClip Lasting(float seconds) const;

    /// For a clip made in code: clip.Track("Blade", ClipChannel::Rotation, {{0, 0}, {1, -120, Ease::OutCubic}}).
    AnimationClip& Track(std::string target, ClipChannel channel, std::vector<ClipKey> keys);
    std::span<const ClipTrack> Tracks() const { return *_tracks; }

    void Read(ConfigReader& in);

private:
    std::shared_ptr<const std::vector<ClipTrack>> _tracks = std::make_shared<std::vector<ClipTrack>>();
};

} // namespace Engine
