/*
 * Covers a widget with a colour that fades out over one real second, then deactivates itself so
 * that the next activation can flash again.
 */
#include "game/core/ui/UIFlashImage.h"

#include "engine/scene/Time.h"

namespace MyScript {

using namespace Engine;

UIFlashImage& UIFlashImage::Build(Node& over, float radius) {
    Widget& cover = Ui::Box(over, "UIFlashImage", {.Radius = radius}, {.Anchor = Anchor::Fill});
    cover.SetShown(false);
    return AddHolder<UIFlashImage>(cover);
}

void UIFlashImage::OnEnable() {
    StartRoutine(Flash());
}

Routine UIFlashImage::Flash() {
    for (float elapsed = 0.0f; elapsed < 1.0f; elapsed += Time::RealDelta()) {
        // The fade lasts exactly one second, so the elapsed time serves as the blend weight: 0.25
        // is a quarter faded.
        Root().Skin.Fill = Lerp(FlashColor, Palette::Clear, elapsed);
        co_await NextFrame();
    }
    SetActive(false);
}

} // namespace MyScript
