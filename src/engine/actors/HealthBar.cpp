/*
 * Draws a gauge from three stacked bars: a dark rim, a pale tail and the coloured fill. The fill
 * jumps to a new value, while the tail sinks after it in `Update`.
 */
#include "engine/actors/HealthBar.h"

#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Time.h"

namespace Engine {

void HealthBar::UpdateBar(float current, float min, float max, bool show) {
    _progress = InverseLerp(min, max, current);
    if (show) ShowBar(true);
    Refresh();
}

void HealthBar::ShowBar(bool state) {
    _isShown = state;
    Refresh();
}

void HealthBar::SetProgress(float progress) {
    _progress = Clamp01(progress);
    // Moving the tail along with the fill leaves no loss to show.
    if (_tail) _tail->FillAmount = _progress;
    Refresh();
}

void HealthBar::OnCreate() {
    constexpr Vec2 Rim{0.08f, 0.08f};

    _bar = &GetNode().AddChild("Bar", Offset);
    AddPart(0, Size + Rim, Palette::Ink);
    _tail = &AddPart(1, Size, Palette::Paper);
    _fill = &AddPart(2, Size, FillColor);
    Refresh();
}

void HealthBar::Update() {
    constexpr float TailSpeed = 1.2f;
    // After a drop from 1 to 0.4 the tail needs 0.6 / 1.2 = 0.5 seconds. When the value rises, the
    // tail jumps up with it.
    _tail->FillAmount = std::max(_tail->FillAmount - TailSpeed * Time::Delta(), _progress);
}

ShapeRenderer& HealthBar::AddPart(int order, Vec2 size, Color color) {
    return _bar->Add<ShapeRenderer>(SortingLayer, order).SetBar(size, color);
}

void HealthBar::Refresh() {
    // Values set before `OnCreate` are kept, and applied by the refresh at its end.
    if (!_bar) return;
    _fill->FillAmount = _progress;
    _bar->SetActive(_isShown && _progress > 0.0f && (_progress < 1.0f || !HidesWhenFull));
}

} // namespace Engine
