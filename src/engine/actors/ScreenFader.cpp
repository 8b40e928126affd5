/*
 * Fades a cover in real time, so a paused game can still fade. Events set a target and a speed,
 * and `Update` moves the opacity there.
 */
#include "engine/actors/ScreenFader.h"

#include "engine/scene/Time.h"

namespace Engine {

ScreenFader::ScreenFader() {
    Skin.Fill = Palette::Ink;
    Alpha = 0.0f;
    BlocksPointer = true;
    IgnoresPointer = true;
}

void ScreenFader::OnEnable() {
    Widget::OnEnable();
    Listen<FadeInEvent>([this](const FadeInEvent& event) { FadeTo(1.0f, event.Duration); });
    Listen<FadeOutEvent>([this](const FadeOutEvent& event) { FadeTo(0.0f, event.Duration); });
    Listen<FadeEvent>([this](const FadeEvent& event) { FadeTo(event.TargetAlpha, event.Duration); });
}

void ScreenFader::Update() {
    // Without a fade so far there is no target, and an `Alpha` set from outside stays.
    if (_target) Alpha = MoveTowards(Alpha, *_target, _speed * Time::RealDelta());
    // The target counts too, so a fade to 1 blocks from its start.
    IgnoresPointer = std::max(Alpha, _target.value_or(0.0f)) < 0.5f;
}

void ScreenFader::FadeTo(float alpha, float seconds) {
    _target = alpha;
    // The speed depends on the distance left: from 0.5 to 1 in 2 seconds it is 0.25.
    _speed = std::abs(alpha - Alpha) / std::max(seconds, Time::Tolerance);
    if (alpha > Alpha) IgnoresPointer = false;
}

} // namespace Engine
