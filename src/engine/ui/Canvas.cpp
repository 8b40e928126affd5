/*
 * Ties the widgets to the phases of the current scene: input goes to the router, layout sizes the
 * widgets and lists them from back to front, and the overlay paints that list. Hit tests walk the
 * same list backwards, so what is painted last is asked first. The list is rebuilt only by a
 * layout, so its readers check entries for null and, where it matters, for being active.
 */
#include "engine/ui/Canvas.h"

#include <ranges>

#include "engine/scene/Scene.h"
#include "engine/ui/Brush.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/PointerRouter.h"

namespace Engine {

Canvas::Canvas() : _router(std::make_unique<PointerRouter>()) {}
// The constructor and destructor stand here because the header only declares PointerRouter, and a
// unique_ptr can delete only a complete type.
Canvas::~Canvas() = default;

void Canvas::OnCreate() {
    Scene::Phases& on = Scene::Current().On();
    on.Input.Connect(*this, [this] { _router->Route(Input::Current().Frame()); });
    on.Layout.Connect(*this, [] { LayOut(); });
    on.Overlay.Connect(*this, [this](Painter& painter) { Draw(painter); });
    Localization::Instance().OnLanguageChanged.Connect(*this, &Canvas::Retranslate);
}

float Canvas::ScaleFactor() {
    const Vec2 screen = Input::Current().ScreenSize().ToVec2();
    // The tighter side decides: a screen of 2400 by 1080 gives min(1.875, 1.5) = 1.5, and so a
    // canvas of 1600 by 720. The lower limit keeps Size from dividing by zero when the screen has
    // no size.
    return std::max(std::min(screen.X / ReferenceSize.X, screen.Y / ReferenceSize.Y), 0.01f);
}

Vec2 Canvas::Size() {
    return Input::Current().ScreenSize().ToVec2() / ScaleFactor();
}

void Canvas::LayOut() {
    Canvas& self = Instance();
    LayoutPass::Run(self._surface, self.GetNode(), Size());
    // The surface itself does not go through Place, so its clip must be set before its children
    // are placed in it.
    self._surface._clip = self._surface._rect;
    self._placed.clear();
    for (Widget* child : self._surface._children) self.Place(*child, self._surface);
}

// Runs after both axes are laid out, so OnSized sees final sizes. A widget is placed and listed
// before its children, which are placed against it and painted over it.
void Canvas::Place(Widget& widget, const Widget& parent) {
    widget.OnSized();
    widget.PlaceIn(parent);
    _placed.emplace_back(widget);
    for (Widget* child : widget._children) Place(*child, widget);
}

bool Canvas::IsFingerOverUi(int finger) {
    return Instance()._router->Follows(finger);
}

Widget* Canvas::WidgetAt(Vec2 canvasPoint) {
    for (Widget* widget : Instance()._placed | std::views::reverse) {
        if (widget && widget->TakesFingerAt(canvasPoint)) return widget;
    }
    return nullptr;
}

std::vector<Ref<Widget>> Canvas::VisibleWidgets() {
    std::vector<Ref<Widget>> visible = Instance()._placed;
    // Works on a copy, so the list that drawing and hit tests use stays whole.
    std::erase_if(visible, [](const Widget* widget) {
        return !widget || !widget->IsActive() || widget->_opacity <= 0.0f || VisiblePart(*widget).IsEmpty();
    });
    return visible;
}

Rect Canvas::VisiblePart(const Widget& widget) {
    return widget.Bounds().Intersection(widget._clip);
}

bool Canvas::IsTyping() {
    const InputField* focus = Instance()._focus;
    // A focused field that has been hidden does not count, so the keys become controls again
    // without anyone clearing the focus.
    return focus && focus->IsActive();
}

void Canvas::Retranslate() {
    // The whole scene, because pooled rows keep their terms while they wait.
    for (Text* text : Scene::Current().Root().FindAllInChildren<Text>()) text->Translate();
}

void Canvas::Draw(Painter& painter) const {
    // Outlines and shadows reach a little beyond a widget's rectangle.
    constexpr float Overhang = 16.0f;

    const float scale = ScaleFactor();
    const Affine toPixels = Affine::From({}, 0.0f, {scale, scale});
    for (const Widget* widget : _placed) {
        if (!widget || !widget->IsActive() || widget->_opacity <= 0.0f) continue;
        // Tested with the overhang, or a shadow would vanish while its widget lies just outside
        // the clip.
        if (!widget->Bounds().Grown(Overhang).Overlaps(widget->_clip)) continue;
        const Painter::Clip clip(painter, {widget->_clip.Min * scale, widget->_clip.Max * scale});
        // Reads from right to left: widget units to canvas units, then canvas units to pixels.
        Brush brush(painter, toPixels * widget->_toCanvas, widget->_opacity);
        widget->Draw(brush);
    }
}

} // namespace Engine
