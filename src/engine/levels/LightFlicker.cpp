/*
 * One value a frame, drawn from summed sine waves, moves the light's alpha, the node's scale and
 * the flame's shape together. Each is worked out from its steady value, not from the last frame's,
 * so nothing drifts.
 */
#include "engine/levels/LightFlicker.h"

#include "engine/base/Random.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

/// From -1 to 1. The three waves have no common beat, so the eye finds no pattern.
float Waver(double seconds) {
    return static_cast<float>(0.5 * std::sin(seconds * 5.3) + 0.3 * std::sin(seconds * 11.9) +
                              0.2 * std::sin(seconds * 19.7));
}

} // namespace

void LightFlicker::OnCreate() {
    _light = &GetNode().Get<SpriteRenderer>();
    _steadyAlpha = _light->Tint.A;
    // A random place on the time line keeps two lights from wavering in unison.
    _phase = Random::Cosmetic().Range(0.0f, 100.0f);
}

void LightFlicker::Update() {
    const double seconds = Time::Now() + _phase;
    const float strength = Waver(seconds);
    _light->Tint.A = _steadyAlpha * (1.0f + 0.14f * strength);
    GetNode().SetLocalScale(1.0f + 0.035f * strength);
    if (!Flame) return;
    Flame->SetLocalScale({1.0f - 0.07f * strength, 1.0f + 0.14f * strength});
    Flame->SetLocalRotation(6.0f * Waver(seconds * 0.8 + 7.0));
}

} // namespace Engine
