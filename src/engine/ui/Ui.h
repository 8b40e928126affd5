#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Theme.h"

/// Builds screens. Each function adds a named child to a node or a widget, and returns its widget:
///
///     auto window = Ui::Window(parent, "ShopObj", "Shop/Title", {.Width = 720});
///     auto& stock = Ui::List(window.Body, "Stock");
///     auto& footer = Ui::Row(window.Body, "Footer", {.Gap = 12, .Justify = Justify::End});
///     Ui::Button(footer, "BuyButton", "Shop/Buy", Theme::Ember).OnClick.Connect(*this, &ShopManager::Buy);
///
/// Name a widget after the field that refers to it: that is how played-through tests find it.
namespace Engine::Ui {

using Name = std::string_view;
using Term = std::string_view;

/// In place of a name: puts the widget on the given node itself, as the root of a prefab needs.
inline constexpr Name Self = ".";

/// Any kind of widget, unstyled.
template <class T = Widget>
T& Add(Node& parent, Name name, const Layout& layout = {}, Flow flow = Flow::Stack) {
    T& widget = (name == Self ? parent : parent.AddChild(std::string(name))).Add<T>();
    widget.Layout = layout;
    widget.Flow = flow;
    return widget;
}

// Containers that show nothing themselves.

/// Covers its parent, for anchoring things to the screen's sides.
Widget& Layer(Node& parent, Name name);
Widget& Stack(Node& parent, Name name, const Layout& layout = {});
Widget& Row(Node& parent, Name name, const Layout& layout = {});
Widget& Column(Node& parent, Name name, const Layout& layout = {});
Widget& Grid(Node& parent, Name name, const Layout& layout = {});

/// Takes the spare length of a row or column.
Widget& Spacer(Node& parent);

/// Rows go straight into it. With `Flow::Grid` it scrolls down too, and with `Flow::Row` sideways.
ScrollList& List(Node& parent, Name name, const Layout& layout = {}, Flow flow = Flow::Column);

// Surfaces, with padding of their own.

/// Stands on the world or a backdrop, and stops fingers.
Widget& Panel(Node& parent, Name name, const Layout& layout = {}, Flow flow = Flow::Column);

/// Raised from a panel, and sunk into one.
Widget& Card(Node& parent, Name name, const Layout& layout = {}, Flow flow = Flow::Column);
Widget& Well(Node& parent, Name name, const Layout& layout = {}, Flow flow = Flow::Column);

/// A low well for one line of a table: a label that grows, then its values.
Widget& Strip(Node& parent, Name name, const Layout& layout = {});

/// A see-through row on the HUD.
Widget& Plate(Node& parent, Name name, const Layout& layout = {}, Flow flow = Flow::Row);

/// Any skin, without padding.
Widget& Box(Node& parent, Name name, const Skin& skin, const Layout& layout = {}, Flow flow = Flow::Stack);
Widget& Divider(Node& parent);

/// Dims everything behind it and stops fingers. Its click is the way to close by tapping outside.
Engine::Button& Backdrop(Node& parent, Name name);

struct WindowParts {
    /// Covers the parent. Show and hide this one.
    Widget& Root;
    Engine::Button& DimmedButton;
    Widget& Frame;
    Text& Title;
    Engine::Button& CloseButton;

    /// The column under the title bar.
    Widget& Body;
};

/// A centred, titled panel on a backdrop, which pops in when shown and never outgrows the screen. The layout is the
/// frame's, apart from `Padding`, `Gap`, `Justify` and `Align`, which are the body's. Closing it is up to the caller.
WindowParts Window(Node& parent, Name name, Term title, const Layout& layout = {});

/// The same without the backdrop, for a panel that the player may move.
struct DialogParts {
    Widget& Frame;
    Text& Title;
    Engine::Button& CloseButton;
    Widget& Body;
};
DialogParts Dialog(Node& parent, Name name, Term title, const Layout& layout = {});

// Texts and pictures.

/// Shows a term, which may be left empty and set later.
Text& Label(Node& parent, Name name, Term term, const LabelStyle& style = Theme::Body, const Layout& layout = {});

/// Shows a text as it is given: a number, or a name.
Text& Value(Node& parent, Name name, std::string_view text = {}, const LabelStyle& style = Theme::Number,
            const Layout& layout = {});

/// A word on a small coloured capsule, which is its `Skin.Fill`.
Text& Pill(Node& parent, Name name, Term term, Color color = Palette::Gold, const Layout& layout = {});

/// A word on a coloured band, such as heads a card.
Text& Banner(Node& parent, Name name, Term term, Color color, const Layout& layout = {});

Image& Icon(Node& parent, Name name, Sprite sprite, float size, const Layout& layout = {});

/// An icon on a dark disc in a glowing ring. `Recolor` changes the ring.
Image& Medallion(Node& parent, Name name, Sprite sprite, Color ring, float size, const Layout& layout = {});
void Recolor(Image& medallion, Color ring);

Engine::Bar& Bar(Node& parent, Name name, Color fill, const Layout& layout = {});

// Controls.

/// Its `Label` shows the term.
Engine::Button& Button(Node& parent, Name name, Term term, const ButtonLook& look = Theme::Secondary,
                       const Layout& layout = {});

/// Its `Icon`, then its `Label`: a price, say, set with `Label->SetText`.
Engine::Button& Button(Node& parent, Name name, Sprite icon, Term term, const ButtonLook& look = Theme::Secondary,
                       const Layout& layout = {});

/// Square, with only an `Icon`.
Engine::Button& IconButton(Node& parent, Name name, Sprite icon, const ButtonLook& look = Theme::Secondary,
                           const Layout& layout = {});

/// A card that is tapped as a whole, and is filled by the caller. Change its `Skin` for another surface.
Engine::Button& CardButton(Node& parent, Name name, const Layout& layout = {}, Flow flow = Flow::Column);

/// One of a row of tabs, which share its width. `SelectTab` gives it the look of the open one, or takes it away.
Engine::Button& Tab(Node& parent, Name name, Term term, const Layout& layout = {});
void SelectTab(Engine::Button& tab, bool isSelected);

/// The whole strip is the switch, with the term as its label. With no term it is the switch alone.
Engine::Toggle& Toggle(Node& parent, Name name, Term term = {}, const Layout& layout = {});
Engine::Slider& Slider(Node& parent, Name name, const Layout& layout = {});
Engine::InputField& InputField(Node& parent, Name name, const Layout& layout = {});

} // namespace Engine::Ui
