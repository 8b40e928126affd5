#pragma once

#include "game/core/ui/Holder.h"

namespace MyScript {

/// Flashes whenever it is shown: it fades for a second of real time, and hides itself again.
class UIFlashImage final : public Engine::Component, public Holder {
public:
    /// Lays a hidden one over a widget whose corners have this radius.
    static UIFlashImage& Build(Node& over, float radius = 14.0f);

    void TriggerFlashEffect() { SetActive(true); }

    Engine::Color FlashColor = Engine::Palette::Paper.WithAlpha(0.8f);

private:
    void OnEnable() override;

    Engine::Routine Flash();
};

} // namespace MyScript
