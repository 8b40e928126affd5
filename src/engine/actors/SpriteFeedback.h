#pragma once

#include "engine/render/SpriteRenderer.h"

namespace Engine {

/// Takes a sprite's tint to a colour over game time, and then calls `onDone`, never from inside the call that starts
/// it: StartRoutine(FadeSprite(sprite, 2.0f, Palette::White.WithAlpha(0.0f), [this] { Vanish(); }));
Routine FadeSprite(Ref<SpriteRenderer> sprite, float seconds, Color to, std::function<void()> onDone = {});

/// Blinks a sprite, faster and faster until its time is up, as a fuse does. Pooling it stops it.
class Flicker final : public Component {
public:
    explicit Flicker(SpriteRenderer& sprite) : _sprite(sprite) {}

    float Duration = 1.0f;
    Color FlickerColor = Palette::Red;

    void Play();
    void Stop();
    bool IsPlaying() const { return _playing.IsRunning(); }

private:
    void OnDisable() override { Stop(); }

    Routine Blink();

    SpriteRenderer& _sprite;
    RoutineHandle _playing;
};

/// Answers each hit that the `Health` on its node takes: the sprite flashes white and its node is squashed for a
/// moment.
class HitFlash final : public Component {
public:
    explicit HitFlash(SpriteRenderer& sprite) : _sprite(sprite) {}

private:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override { Show(0.0f); }

    void Show(float strength);

    SpriteRenderer& _sprite;
    Vec2 _restScale;
    float _strength = 0.0f;
};

} // namespace Engine
