/*
 * Shapes progress with one polynomial or cosine per case, where some Out curves are their In curve
 * turned about the centre.
 */
#include "engine/base/Ease.h"

#include "engine/base/Math.h"

namespace Engine {

float Eased(Ease ease, float t) {
    if (t <= 0.0f || t >= 1.0f) return Clamp01(t);

    constexpr float Overshoot = 1.7f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - Eased(Ease::InCubic, 1.0f - t);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(Pi * t);
        // Dips below 0 before rising: 0.5 gives 0.25 * (1.35 - 1.7) = -0.0875, and OutBack there
        // gives 1.0875.
        case Ease::InBack: return t * t * ((Overshoot + 1.0f) * t - Overshoot);
        case Ease::OutBack: return 1.0f - Eased(Ease::InBack, 1.0f - t);
    }
    return t;
}

} // namespace Engine
