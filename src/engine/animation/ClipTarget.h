#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace Engine {

class Node;
class SpriteRenderer;

/// A node that an animator poses. It remembers how the node was built, and writes only the channels it has claimed.
class ClipTarget {
public:
    explicit ClipTarget(Node& node);

    bool Is(const Node& node) const { return _node.Get() == &node; }
    void Claim(ClipChannel channel);

    /// The next poses are blended from the one that is showing now.
    void BeginBlend() { _from = _shown; }

    void Clear() { _wanted = _rest; }
    void Sample(const ClipTrack& track, float progress);
    void Show(float blend);

private:
    struct Pose {
        Vec2 Position;
        float Rotation = 0.0f;
        Vec2 Scale;
        Color Tint;
        Sprite Image;
        bool IsActive = true;
    };

    template <class... Channels>
    bool Claims(Channels... channels) const {
        return (_claimed & ((1u << static_cast<unsigned>(channels)) | ...)) != 0;
    }

    Ref<Node> _node;
    SpriteRenderer* _renderer = nullptr;
    unsigned _claimed = 0;
    Pose _rest;
    Pose _from;
    Pose _wanted;
    Pose _shown;
};

} // namespace Engine
