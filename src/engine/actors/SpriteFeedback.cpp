/*
 * Gives sprites feedback that runs over several frames: a tint fade, a quickening blink and a
 * flash on being hit. The first two are routines that resume each frame, while `HitFlash` lets a
 * strength run down in `Update`.
 */
#include "engine/actors/SpriteFeedback.h"

#include "engine/actors/Health.h"
#include "engine/scene/Time.h"

namespace Engine {

Routine FadeSprite(Ref<SpriteRenderer> sprite, float seconds, Color to, std::function<void()> onDone) {
    const Color from = sprite->Tint;
    float elapsed = 0.0f;
    bool isOver = false;
    while (!isOver) {
        co_await NextFrame();
        // The sprite may have gone during the wait; the routine then ends without calling
        // `onDone`.
        if (!sprite) co_return;
        elapsed += Time::Delta();
        isOver = elapsed >= seconds - Time::Tolerance;
        // Setting `to` exactly on the last frame also avoids dividing by zero when `seconds` is 0.
        sprite->Tint = isOver ? to : Lerp(from, to, elapsed / seconds);
    }
    if (onDone) onDone();
}

void Flicker::Play() {
    Stop();
    _playing = StartRoutine(Blink());
}

void Flicker::Stop() {
    _playing.Stop();
    _sprite.Flash = 0.0f;
}

Routine Flicker::Blink() {
    constexpr float FirstRate = 2.5f;
    constexpr float LastRate = 8.0f;
    constexpr float Strength = 0.8f;

    float blinks = 0.0f;
    for (float elapsed = 0.0f; elapsed < Duration; elapsed += Time::Delta()) {
        // Adds up the changing rate frame by frame, so the phase does not jump. The rate averages
        // 5.25, so one second holds about five blinks.
        blinks += Lerp(FirstRate, LastRate, elapsed / Duration) * Time::Delta();
        _sprite.FlashColor = FlickerColor;
        // One blink is a rise and a fall: at 0.25 blinks the flash is 0.4, at 0.5 it peaks at 0.8.
        _sprite.Flash = Strength * PingPong(2.0f * blinks, 1.0f);
        co_await NextFrame();
    }
    _sprite.Flash = 0.0f;
}

void HitFlash::OnCreate() {
    _restScale = _sprite.GetNode().LocalScale();
    GetNode().Get<Health>().OnHit.Connect(*this, [this] { Show(1.0f); });
}

void HitFlash::Update() {
    constexpr float Seconds = 0.16f;

    // On real time, so that a hit that pauses the game does not leave a white silhouette on the screen.
    if (_strength > 0.0f) Show(std::max(_strength - Time::RealDelta() / Seconds, 0.0f));
}

void HitFlash::Show(float strength) {
    constexpr Vec2 Squash{1.16f, 0.84f};

    _strength = strength;
    _sprite.FlashColor = Palette::White;
    _sprite.Flash = strength;
    // Starts from the scale stored at creation, so hits in quick succession do not squash it
    // further and further.
    _sprite.GetNode().SetLocalScale(Lerp(_restScale, _restScale * Squash, strength));
}

} // namespace Engine
