/*
 * Turns key values into a node's pose and writes it. A frame runs Clear, then Sample for each
 * track on the node, then Show, which mixes the result with the pose saved by BeginBlend. Four
 * poses carry this: built, blended from, wanted and shown.
 */
#include "engine/animation/ClipTarget.h"

#include "engine/render/SpriteRenderer.h"

namespace Engine {
namespace {

// Needs at least one key, in time order. Outside the keys the nearest one holds. With linear
// easing, keys of 0.2 at 0.5 and 0 at 1 give 0.1 at 0.75. The image stays the earlier key's.
ClipKey KeyAt(const std::vector<ClipKey>& keys, float progress) {
    const auto next = std::ranges::upper_bound(keys, progress, {}, &ClipKey::Time);
    if (next == keys.begin()) return keys.front();
    if (next == keys.end()) return keys.back();

    ClipKey key = *(next - 1);
    const float t = Eased(next->Easing, InverseLerp(key.Time, next->Time, progress));
    key.Value = Lerp(key.Value, next->Value, t);
    key.Tint = Lerp(key.Tint, next->Tint, t);
    return key;
}

// Steps instead of easing: between 0 at time 0 and 1 at 0.9, KeyAt would give a value above 0 at
// 0.5 and so switch the node on too early.
bool IsActiveAt(const std::vector<ClipKey>& keys, float progress) {
    const auto next = std::ranges::upper_bound(keys, progress, {}, &ClipKey::Time);
    return (next == keys.begin() ? next : next - 1)->Value != 0.0f;
}

} // namespace

ClipTarget::ClipTarget(Node& node)
    : _node(node),
      _renderer(node.Find<SpriteRenderer>()),
      _rest{.Position = node.LocalPosition(),
            .Rotation = node.LocalRotation(),
            .Scale = node.LocalScale(),
            .Image = _renderer ? _renderer->Sprite : Sprite{},
            .IsActive = node.IsActiveSelf()},
      _from(_rest),
      _wanted(_rest),
      _shown(_rest) {}

void ClipTarget::Claim(ClipChannel channel) {
    _claimed |= 1u << static_cast<unsigned>(channel);
    // Get returns a reference, so Show may use the renderer unchecked for these channels.
    if (Claims(ClipChannel::Alpha, ClipChannel::Tint, ClipChannel::Sprite)) _renderer = &_node->Get<SpriteRenderer>();
}

// Tracks on one node combine: Scale 2 with ScaleX 0.5 leaves X as built and doubles Y. For Sprite
// and Active the last track wins.
void ClipTarget::Sample(const ClipTrack& track, float progress) {
    const ClipKey key = KeyAt(track.Keys, progress);
    switch (track.Channel) {
        case ClipChannel::X: _wanted.Position.X += key.Value; break;
        case ClipChannel::Y: _wanted.Position.Y += key.Value; break;
        case ClipChannel::Rotation: _wanted.Rotation += key.Value; break;
        case ClipChannel::Scale: _wanted.Scale *= key.Value; break;
        case ClipChannel::ScaleX: _wanted.Scale.X *= key.Value; break;
        case ClipChannel::ScaleY: _wanted.Scale.Y *= key.Value; break;
        case ClipChannel::Alpha: _wanted.Tint.A *= key.Value; break;
        case ClipChannel::Tint: _wanted.Tint = _wanted.Tint * key.Tint; break;
        case ClipChannel::Sprite: _wanted.Image = key.Image; break;
        case ClipChannel::Active: _wanted.IsActive = IsActiveAt(track.Keys, progress); break;
    }
}

void ClipTarget::Show(float blend) {
    using enum ClipChannel;

    // Image and activity are not blended below, so they switch at once.
    _shown = _wanted;
    if (blend < 1.0f) {
        _shown.Position = Lerp(_from.Position, _wanted.Position, blend);
        // Takes back the part of the turn still to go: a quarter of it at blend 0.75, nothing at
        // 1.
        _shown.Rotation += DeltaAngle(_wanted.Rotation, _from.Rotation) * (1.0f - blend);
        _shown.Scale = Lerp(_from.Scale, _wanted.Scale, blend);
        _shown.Tint = Lerp(_from.Tint, _wanted.Tint, blend);
    }

    Node* node = _node;
    if (!node) return;
    if (Claims(X, Y)) node->SetLocalPosition(_shown.Position);
    if (Claims(Rotation)) node->SetLocalRotation(_shown.Rotation);
    if (Claims(Scale, ScaleX, ScaleY)) node->SetLocalScale(_shown.Scale);
    if (Claims(Alpha, Tint)) _renderer->ClipTint = _shown.Tint;
    if (Claims(Sprite)) _renderer->Sprite = _shown.Image;
    // Comes last, so that hooks run by the switch find the other channels written.
    if (Claims(Active)) node->SetActive(_shown.IsActive);
}

} // namespace Engine
