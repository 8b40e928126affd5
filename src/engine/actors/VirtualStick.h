#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// A stick that stays where it is put. One finger works it at a time; WASD and the arrows work it while none does.
/// Its ring is smaller than the widget, so that a thumb that lands beside it still counts. Hiding it centres it.
///     Ui::Add<VirtualStick>(hud, "Stick", {.Width = 260, .Height = 260}).OnValueChanged.Connect(...);
class VirtualStick final : public Widget {
public:
    /// With y up, as in the world, and no longer than 1.
    Vec2 Value() const { return _value; }
    Signal<Vec2> OnValueChanged;

    /// Centres it, and lets go of the finger that holds it.
    void ResetStick();

private:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override;
    bool WantsDrag() const override { return true; }
    void Press(const Pointer& pointer) override;
    void Drag(const Pointer& pointer) override;

    Vec2 KeyedValue() const;
    void SetValue(Vec2 value);

    Widget* _knob = nullptr;
    std::optional<int> _finger;
    Vec2 _reach;
    Vec2 _value;
};

} // namespace Engine
