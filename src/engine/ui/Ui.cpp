/*
 * Turns short calls into finished widget trees: each builder settles a layout, has `Add` create
 * the widget on a child node, then gives it its skin, look, texts and child widgets. Most measures
 * pass through `Over`, where what is already given wins, so when one builder calls another the
 * caller's values come first, then the outer builder's, then the inner one's. The order of calls
 * matters, since later children lie on top and come later in a row or column. Nothing is kept
 * between calls; all results live in the node tree.
 */
#include "engine/ui/Ui.h"

namespace Engine::Ui {
namespace {

constexpr LabelStyle ButtonLabel{.Size = 24, .Align = Align::Centre};
// Does not wrap, because pills and banners have a fixed height by default.
constexpr LabelStyle OnColor{.Size = 20, .Color = Palette::Ink, .Align = Align::Centre, .Wraps = false};

/// A caller's layout, with the theme's measures wherever it gives none.
Layout Over(Layout layout, const Layout& defaults) {
    // Zero means "not given" for sizes, so a caller cannot ask for an explicit zero. A growing
    // widget gets no default width, since its length comes from its share of the parent.
    if (layout.Width == 0.0f && layout.Grow == 0.0f) layout.Width = defaults.Width;
    // Must come before the default `MinHeight` is filled in below: only a least height from the
    // caller should suppress the fixed one.
    if (layout.Height == 0.0f && layout.MinHeight == 0.0f) layout.Height = defaults.Height;
    if (layout.MinWidth == 0.0f) layout.MinWidth = defaults.MinWidth;
    if (layout.MinHeight == 0.0f) layout.MinHeight = defaults.MinHeight;
    if (layout.Anchor == Anchor::None) layout.Anchor = defaults.Anchor;
    // `Start` counts as "not given" too, so a caller that passes it to a button still gets
    // `Centre`. `Gap`, `Align`, `Offset` and `Grow` are not merged at all and stay as the caller
    // set them.
    if (layout.Justify == Justify::Start) layout.Justify = defaults.Justify;
    if (!layout.AlignSelf) layout.AlignSelf = defaults.AlignSelf;
    if (!layout.Margin.IsGiven) layout.Margin = defaults.Margin;
    if (!layout.Padding.IsGiven) layout.Padding = defaults.Padding;
    return layout;
}

template <class T>
T& Skinned(Node& parent, Name name, const Skin& skin, const Layout& layout, Flow flow = Flow::Stack) {
    // The layout is used as it comes, so callers merge their defaults first.
    T& widget = Add<T>(parent, name, layout, flow);
    widget.Skin = skin;
    return widget;
}

// The base of the text and icon buttons, without their children. The class is written
// `Engine::Button` because the function `Button` in this namespace hides it.
Engine::Button& Key(Node& parent, Name name, const ButtonLook& look, const Layout& layout) {
    constexpr Layout Defaults{
        .Height = Theme::TouchSize, .MinWidth = 120, .Padding = {20, 8}, .Justify = Justify::Centre};
    auto& button = Add<Engine::Button>(parent, name, Over(layout, Defaults), Flow::Row);
    button.Look = look;
    return button;
}

} // namespace

Widget& Layer(Node& parent, Name name) {
    return Add(parent, name, {.Anchor = Anchor::Fill});
}

Widget& Stack(Node& parent, Name name, const Layout& layout) {
    return Add(parent, name, layout, Flow::Stack);
}

Widget& Row(Node& parent, Name name, const Layout& layout) {
    return Add(parent, name, layout, Flow::Row);
}

Widget& Column(Node& parent, Name name, const Layout& layout) {
    return Add(parent, name, layout, Flow::Column);
}

Widget& Grid(Node& parent, Name name, const Layout& layout) {
    return Add(parent, name, layout, Flow::Grid);
}

Widget& Spacer(Node& parent) {
    return Add(parent, "Spacer", {.Grow = 1});
}

ScrollList& List(Node& parent, Name name, const Layout& layout, Flow flow) {
    auto& list = Add<ScrollList>(parent, name, layout, flow);
    // `PlaceIn` then cuts the rows' clip down to the list's bounds, so a row scrolled out of view
    // is neither seen nor touched.
    list.Clips = true;
    return list;
}

Widget& Panel(Node& parent, Name name, const Layout& layout, Flow flow) {
    Widget& panel = Box(parent, name, Theme::Panel, Over(layout, {.Padding = 20}), flow);
    // A plain widget without listeners lets fingers through. In a window, a tap on an empty part
    // of the frame would otherwise reach the backdrop and count as a tap outside.
    panel.BlocksPointer = true;
    return panel;
}

Widget& Card(Node& parent, Name name, const Layout& layout, Flow flow) {
    return Box(parent, name, Theme::Card, Over(layout, {.Padding = 14}), flow);
}

Widget& Well(Node& parent, Name name, const Layout& layout, Flow flow) {
    return Box(parent, name, Theme::Well, Over(layout, {.Padding = 12}), flow);
}

Widget& Strip(Node& parent, Name name, const Layout& layout) {
    // The padding is given by the time `Well` merges its own, so {12, 4} stands and not 12 all
    // round.
    return Well(parent, name, Over(layout, {.MinHeight = 44, .Padding = {12, 4}}), Flow::Row);
}

Widget& Plate(Node& parent, Name name, const Layout& layout, Flow flow) {
    return Box(parent, name, Theme::Plate, Over(layout, {.Padding = {12, 6}}), flow);
}

Widget& Box(Node& parent, Name name, const Skin& skin, const Layout& layout, Flow flow) {
    return Skinned<Widget>(parent, name, skin, layout, flow);
}

Widget& Divider(Node& parent) {
    // Only a least size on both axes, so that the same widget can be stretched into a line either
    // way.
    return Box(parent, "Divider", {.Fill = Palette::PanelEdge, .Radius = Skin::Round}, {.MinWidth = 3, .MinHeight = 3});
}

Engine::Button& Backdrop(Node& parent, Name name) {
    auto& backdrop = Skinned<Engine::Button>(parent, name, Theme::Backdrop, {.Anchor = Anchor::Fill});
    backdrop.IsQuiet = true;
    backdrop.Entrance = Entrance::Fade;
    return backdrop;
}

WindowParts Window(Node& parent, Name name, Term title, const Layout& layout) {
    Widget& root = Layer(parent, name);
    // Added before the frame, to lie beneath it. As its sibling and not its parent, it fades in
    // without its opacity being multiplied into the frame's.
    Engine::Button& backdrop = Backdrop(root, "DimmedButton");
    const DialogParts dialog = Dialog(root, "Frame", title, layout);
    // Filled by position, in the order in which `WindowParts` declares its members. Several share
    // a type, so a swapped pair would still compile.
    return {root, backdrop, dialog.Frame, dialog.Title, dialog.CloseButton, dialog.Body};
}

DialogParts Dialog(Node& parent, Name name, Term title, const Layout& layout) {
    constexpr float BarHeight = 76.0f;
    constexpr Skin Band{.Fill = Palette::Night, .Radius = 14};

    // Takes the caller's whole layout for the frame, then the next lines overwrite the four fields
    // that belong to the body. A new body field must be reset here and copied into `inner` as
    // well.
    Layout outer = Over(layout, {.Anchor = Anchor::Centre, .Margin = 12, .MinWidth = 360});
    outer.Padding = 6;
    outer.Gap = 0;
    outer.Justify = Justify::Start;
    outer.Align = Align::Stretch;
    Widget& frame = Panel(parent, name, outer);
    frame.Entrance = Entrance::Pop;

    // The side padding is equal on both sides so that the title stays centred, though the close
    // button stands only at the right.
    Widget& bar = Box(frame, "TitleBar", Band, {.Height = BarHeight, .Padding = {BarHeight, 4}});
    Text& heading = Label(bar, "Title", title, Theme::Heading.Sized(32));
    auto& close =
        IconButton(bar, "CloseButton", Icons::Close, Theme::Danger, {.Anchor = Anchor::Right, .Offset = {-6, 0}});

    const Layout inner{
        .Grow = 1, .Padding = layout.Padding, .Gap = layout.Gap, .Justify = layout.Justify, .Align = layout.Align};
    return {frame, heading, close, Column(frame, "Body", Over(inner, {.Padding = 16}))};
}

Text& Label(Node& parent, Name name, Term term, const LabelStyle& style, const Layout& layout) {
    Text& label = Value(parent, name, {}, style, layout);
    label.SetTerm(term);
    return label;
}

Text& Value(Node& parent, Name name, std::string_view text, const LabelStyle& style, const Layout& layout) {
    auto& value = Add<Text>(parent, name, layout);
    value.Style = style;
    value.SetText(text);
    return value;
}

Text& Pill(Node& parent, Name name, Term term, Color color, const Layout& layout) {
    // Least width and height are equal, so a very short term gives a disc and a longer one a
    // capsule. `AlignSelf` keeps a stretching parent from pulling it out of shape.
    constexpr Layout Defaults{.Height = 34, .MinWidth = 34, .AlignSelf = Align::Centre, .Padding = {12, 0}};
    Text& pill = Label(parent, name, term, OnColor, Over(layout, Defaults));
    pill.Skin = {.Fill = color, .Radius = Skin::Round, .OutlineWidth = 3};
    return pill;
}

Text& Banner(Node& parent, Name name, Term term, Color color, const Layout& layout) {
    Text& banner = Label(parent, name, term, OnColor.Sized(22), Over(layout, {.Height = 46, .Padding = {12, 0}}));
    banner.Skin = {.Fill = color, .Radius = 14};
    return banner;
}

Image& Icon(Node& parent, Name name, Sprite sprite, float size, const Layout& layout) {
    // `size` is only a default: a width or height in the layout wins, and a growing icon gets no
    // width from it.
    auto& icon = Add<Image>(parent, name, Over(layout, {.Width = size, .Height = size}));
    icon.Sprite = sprite;
    return icon;
}

Image& Medallion(Node& parent, Name name, Sprite sprite, Color ring, float size, const Layout& layout) {
    // Padding and halo follow `size`, not the layout: a size of 100 gives a padding of 20 and a
    // halo of 7.5.
    Image& medallion = Icon(parent, name, sprite, size, Over(layout, {.Padding = size * 0.2f}));
    medallion.Skin = {.Fill = Palette::Night, .Radius = Skin::Round, .EdgeWidth = 4, .Halo = size * 0.075f};
    // Has to follow the assignment of the whole skin, which would reset the edge colour.
    Recolor(medallion, ring);
    return medallion;
}

void Recolor(Image& medallion, Color ring) {
    medallion.Skin.Edge = ring;
}

Engine::Bar& Bar(Node& parent, Name name, Color fill, const Layout& layout) {
    auto& bar = Skinned<Engine::Bar>(parent, name, Theme::Groove, Over(layout, {.Height = 22, .MinWidth = 60}));
    bar.FillColor = fill;
    return bar;
}

Engine::Button& Button(Node& parent, Name name, Term term, const ButtonLook& look, const Layout& layout) {
    Engine::Button& button = Key(parent, name, look, layout);
    button.Label = Label(button, "Label", term, ButtonLabel);
    return button;
}

Engine::Button& Button(Node& parent, Name name, Sprite icon, Term term, const ButtonLook& look, const Layout& layout) {
    Engine::Button& button = Key(parent, name, look, Over(layout, {.Padding = {14, 8, 18, 8}}));
    button.Icon = Icon(button, "Icon", icon, 34);
    button.Label = Label(button, "Label", term, ButtonLabel);
    return button;
}

Engine::Button& IconButton(Node& parent, Name name, Sprite icon, const ButtonLook& look, const Layout& layout) {
    // One given side serves for both: a width of 80 alone makes the height 80 too. If both are
    // given, each is kept.
    const float side = std::max(layout.Width, layout.Height);
    const float size = side > 0.0f ? side : Theme::TouchSize;
    Engine::Button& button = Key(parent, name, look, Over(layout, {.Width = size, .Height = size, .Padding = 0}));
    // Reads the height back from the button, after all defaults are merged. At a height of 100 a
    // plain icon is 52 and any other 66.
    button.Icon = Icon(button, "Icon", icon, button.Layout.Height * (Icons::IsPlain(icon) ? 0.52f : 0.66f));
    return button;
}

Engine::Button& CardButton(Node& parent, Name name, const Layout& layout, Flow flow) {
    const Layout measures = Over(layout, {.MinHeight = Theme::TouchSize, .Padding = 12});
    return Skinned<Engine::Button>(parent, name, Theme::Card, measures, flow);
}

Engine::Button& Tab(Node& parent, Name name, Term term, const Layout& layout) {
    Layout shared = Over(layout, {.MinWidth = Theme::TouchSize, .Padding = {12, 8}});
    // `Over` leaves `Grow` alone, so the equal share is set by hand.
    if (shared.Grow == 0.0f) shared.Grow = 1.0f;
    return Button(parent, name, term, Theme::Secondary, shared);
}

void SelectTab(Engine::Button& tab, bool isSelected) {
    // Changes this tab only; the caller has to deselect the former one.
    tab.Look = isSelected ? Theme::Golden : Theme::Secondary;
}

Engine::Toggle& Toggle(Node& parent, Name name, Term term, const Layout& layout) {
    constexpr float SwitchWidth = 100.0f;
    if (term.empty())
        return Add<Engine::Toggle>(parent, name, Over(layout, {.Width = SwitchWidth, .Height = Theme::TouchSize}));

    // The wide third padding keeps the label out of the switch's room. A caller's own padding
    // replaces all four sides, so it must leave that room itself.
    const Layout measures = Over(layout, {.MinHeight = Theme::TouchSize, .Padding = {16, 4, SwitchWidth, 4}});
    auto& toggle = Skinned<Engine::Toggle>(parent, name, Theme::Well, measures);
    Label(toggle, "Label", term);
    return toggle;
}

Engine::Slider& Slider(Node& parent, Name name, const Layout& layout) {
    return Add<Engine::Slider>(parent, name, Over(layout, {.Height = Theme::TouchSize, .MinWidth = 180}));
}

Engine::InputField& InputField(Node& parent, Name name, const Layout& layout) {
    // Hides the function `Box` within this body, hence the call to `Skinned`.
    constexpr Skin Box{.Fill = Palette::Night, .Radius = 14, .OutlineWidth = 3, .EdgeWidth = 3};
    const Layout measures = Over(layout, {.Height = Theme::TouchSize, .MinWidth = 280, .Padding = {20, 8}});
    auto& field = Skinned<Engine::InputField>(parent, name, Box, measures, Flow::Row);
    field.Label = Value(field, "Label", {}, Theme::Body.Sized(26).OneLine().Literal());
    return field;
}

} // namespace Engine::Ui
