/*
 * Builds each tween as a countdown in the scene's tween list whose Tick turns elapsed time into
 * eased progress. The handle holds it weakly, so calls on one that is gone do nothing.
 */
#include "engine/scene/Tween.h"

#include "engine/scene/Scene.h"

namespace Engine {

Tween Tween::Run(const Object& owner, float seconds, std::function<void(float)> apply) {
    const auto countdown = Scene::Current().Tweens().Start(owner, seconds);
    countdown->Tick = [apply = std::move(apply)](const Countdown& self) {
        // The end bypasses the easing to give exactly 1, which also avoids dividing by a zero
        // duration.
        apply(self.Elapsed < self.Duration ? Eased(self.Easing, self.Elapsed / self.Duration) : 1.0f);
    };
    return Tween(countdown);
}

Tween Tween::Move(Node& node, Vec2 to, float seconds) {
    return Jump(node, to, 0.0f, seconds);
}

Tween Tween::Jump(Node& node, Vec2 to, float height, float seconds) {
    return Run(node, seconds, [&node, from = node.Position(), to, height](float t) {
        // The added arc is 0 at both ends and peaks at height when t is 0.5. With height 2, t =
        // 0.25 adds 1.5. Move passes height 0 for a straight line.
        node.SetPosition(Lerp(from, to, t) + Vec2{0.0f, height * 4.0f * t * (1.0f - t)});
    });
}

Tween Tween::Scale(Node& node, Vec2 to, float seconds) {
    return Run(node, seconds,
               [&node, from = node.LocalScale(), to](float t) { node.SetLocalScale(Lerp(from, to, t)); });
}

void Tween::KillAll(const Object& owner) {
    Scene::Current().Tweens().CancelAll(owner);
}

Tween Tween::SetEase(Ease ease) {
    if (const auto countdown = _countdown.lock()) countdown->Easing = ease;
    return *this;
}

Tween Tween::UseRealTime() {
    if (const auto countdown = _countdown.lock()) countdown->UsesRealTime = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) {
    // An action given to a tween that has already ended is dropped, not called.
    if (IsRunning()) _countdown.lock()->Complete = std::move(action);
    return *this;
}

bool Tween::IsRunning() const {
    const auto countdown = _countdown.lock();
    return countdown && countdown->IsRunning();
}

void Tween::Kill() {
    if (const auto countdown = _countdown.lock()) countdown->HasEnded = true;
}

void Tween::Finish() {
    // An infinite step passes any duration, so the countdown completes, whereas Kill only marks it
    // ended.
    if (const auto countdown = _countdown.lock()) countdown->Advance(Infinity);
}

} // namespace Engine
