#pragma once

#include "engine/ui/Controls.h"

namespace Engine {

class Painter;
class PointerRouter;

/// The surface that all widgets stand on: those below its node, which it lays out, draws and hands fingers to.
/// It is at least 1280 by 720 units and covers the screen, so it is wider or taller where the screen is; y points down.
/// It works on real time and without a window. It needs `Localization`.
class Canvas final : public Singleton<Canvas> {
public:
    static constexpr Vec2 ReferenceSize{1280.0f, 720.0f};

    Canvas();
    ~Canvas() override;

    static Node& Root() { return Instance().GetNode(); }

    /// Pixels to the canvas unit.
    static float ScaleFactor();
    static Vec2 Size();

    /// Lays everything out now, for code that needs a size in the frame that changed it.
    static void LayOut();

    /// Whether a finger landed on a widget, up to and including the frame in which it is lifted.
    static bool IsFingerOverUi(int finger);

    /// The topmost widget that would take a finger there.
    static Widget* WidgetAt(Vec2 canvasPoint);

    /// The widgets that show, back to front, and the part of one that its lists and the screen leave to be seen.
    static std::vector<Ref<Widget>> VisibleWidgets();
    static Rect VisiblePart(const Widget& widget);

    /// While an input field has the keyboard, keys are not controls.
    static bool IsTyping();

    /// The player clicked any button, or switched any toggle on. They come before the control's own listeners.
    Signal<Button&> OnAnyButtonClick;
    Signal<Toggle&> OnAnyToggleOn;

private:
    friend class InputField;

    void OnCreate() override;
    void Place(Widget& widget, const Widget& parent);
    void Retranslate();
    void Draw(Painter& painter) const;

    Widget _surface;
    std::vector<Ref<Widget>> _placed;
    std::unique_ptr<PointerRouter> _router;
    Ref<InputField> _focus;
};

} // namespace Engine
