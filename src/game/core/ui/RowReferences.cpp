/*
 * Builds the small rows and cards on which panels show a stat, a reward, a short text or a
 * tooltip. Each Build lays out the widgets, adds its holder component to the outermost one through
 * AddHolder, stores the texts and images in the holder's fields and returns the holder. Callers
 * then fill those fields directly or through methods such as Show, Initialization and UpdateModal.
 * The two kinds of stat container share AddStatRow, so a change there alters both.
 */
#include "game/core/ui/RowReferences.h"

namespace MyScript {

using namespace Engine;

namespace {

// Grows to take the spare width of the row, which pushes whatever is added after it to the right
// edge.
Text& AddName(Widget& row, Ui::Name name, Ui::Term term) {
    return Ui::Label(row, name, term, Theme::Caption, {.Grow = 1});
}

// The text starts empty. The default name suits the main value; a second value in the same row has
// to pass its own.
Text& AddValue(Widget& row, Ui::Name name = "ValueText") {
    return Ui::Value(row, name, {}, Theme::Number.Sized(20));
}

// Fills a row that the caller has made, so the same contents fit a plain strip and a button card.
// T needs the fields LocalizeText, MiddleText and ValueText.
template <class T>
T& AddStatRow(Widget& row, Ui::Term term) {
    T& holder = AddHolder<T>(row);
    holder.LocalizeText = AddName(row, "LocalizeText", term);

    // Without a gap of its own, since it is nearly always empty.
    Widget& values = Ui::Row(row, "Values", {.Gap = 2});
    // Added before ValueText, so it stands to the left of it.
    holder.MiddleText = AddValue(values, "MiddleText");
    holder.ValueText = AddValue(values);
    return holder;
}

} // namespace

StatContainerReference& StatContainerReference::Build(Node& parent, Ui::Name name, Ui::Term term,
                                                      const Layout& layout) {
    return AddStatRow<StatContainerReference>(Ui::Strip(parent, name, layout), term);
}

// The value comes before the middle text in the arguments, though it stands to the right of it on
// screen. Leaving out the middle writes an empty text, which clears what an earlier use of the row
// put there.
void StatContainerReference::Show(Ui::Term term, std::string_view value, std::string_view middle) {
    SetActive(true);
    LocalizeText->SetTerm(term);
    MiddleText->SetText(middle);
    ValueText->SetText(value);
}

StatContainerButtonReference& StatContainerButtonReference::Build(Node& parent, Ui::Name name, Ui::Term term,
                                                                  const Layout& layout) {
    auto& card = Ui::CardButton(parent, name, layout, Flow::Row);
    auto& holder = AddStatRow<StatContainerButtonReference>(card, term);
    // Has to follow AddStatRow, which gives the name the Caption style.
    holder.LocalizeText->Style = Theme::Body;
    holder.Button = card;
    // Takes the card's own corner radius, so that the focus image follows its corners.
    holder.FocusImageReference = FocusImageReference::Build(card, card.Skin.Radius);
    return holder;
}

GlobalStatContainerReference& GlobalStatContainerReference::Build(Node& parent, Ui::Name name, const Layout& layout) {
    Widget& strip = Ui::Strip(parent, name, layout);
    auto& holder = AddHolder<GlobalStatContainerReference>(strip);
    // The term is left empty, so the caller has to set it before the row shows a name.
    holder.LocalizeText = holder.LocalizeParams = AddName(strip, "LocalizeText", {});
    holder.ValueText = AddValue(strip);
    return holder;
}

RecapTextContainer& RecapTextContainer::Build(Node& parent, Ui::Name name, Ui::Term term, const Layout& layout) {
    Widget& strip = Ui::Strip(parent, name, layout);
    auto& holder = AddHolder<RecapTextContainer>(strip);
    // Made without AddName and AddValue because both texts are larger here: 22 for the name and 24
    // for the value, where AddValue uses 20.
    holder.TextLocalize = Ui::Label(strip, "TextLocalize", term, Theme::Caption.Sized(22), {.Grow = 1});
    holder.ValueText = Ui::Value(strip, "ValueText", {}, Theme::Number.Sized(24));
    return holder;
}

TextLocalizeParamReference& TextLocalizeParamReference::Build(Node& parent, Ui::Name name, Ui::Term term,
                                                              const LabelStyle& style) {
    // The text is itself the row: its skin draws the strip, and the holder sits on the text's own
    // node.
    Text& text = Ui::Label(parent, name, term, style, {.MinHeight = 44, .Padding = {12, 8}});
    text.Skin = Theme::Well;
    auto& holder = AddHolder<TextLocalizeParamReference>(text);
    holder.TextLocalize = holder.LocalizeParams = text;
    return holder;
}

TextLocalizeReference& TextLocalizeReference::Build(Node& parent, Ui::Name name, Ui::Term term) {
    Text& pill = Ui::Pill(parent, name, term, Palette::PanelEdge);
    // Colour and outline are changed after Ui::Pill has returned, so they replace whatever it
    // chose.
    pill.Style.Color = Palette::Paper;
    pill.Skin.OutlineWidth = 0;
    auto& holder = AddHolder<TextLocalizeReference>(pill);
    holder.TextLocalize = pill;
    return holder;
}

TextReference& TextReference::Build(Node& parent, Ui::Name name) {
    // Needs the namespace, because inside this class the plain name Text means the field.
    Engine::Text& text = Ui::Value(parent, name, {}, Theme::Body);
    auto& holder = AddHolder<TextReference>(text);
    holder.Text = text;
    return holder;
}

ImageTextReference& ImageTextReference::Build(Node& parent, Ui::Name name, Flow flow, float iconSize) {
    // Only a row gets a gap of 8; in a column the text sits directly under the icon.
    Widget& line = Ui::Add(parent, name, {.Gap = flow == Flow::Row ? 8.0f : 0.0f}, flow);
    auto& holder = AddHolder<ImageTextReference>(line);
    holder.IconImage = Ui::Icon(line, "IconImage", {}, iconSize);
    holder.Text = Ui::Value(line, "Text", {}, Theme::Hud);
    return holder;
}

ImageTextLocalizeTextReference& ImageTextLocalizeTextReference::Build(Node& parent, Ui::Name name, Sprite icon,
                                                                      Ui::Term term, const Layout& layout) {
    Widget& strip = Ui::Strip(parent, name, layout);
    auto& holder = AddHolder<ImageTextLocalizeTextReference>(strip);
    holder.IconImage = Ui::Icon(strip, "IconImage", icon, 32);
    holder.LocalizeText = AddName(strip, "LocalizeText", term);
    holder.ValueText = AddValue(strip);
    return holder;
}

CurrencyRewardContainerReference& CurrencyRewardContainerReference::Build(Node& parent, Ui::Name name) {
    Widget& row = Ui::Row(parent, name, {.Gap = 6});
    auto& holder = AddHolder<CurrencyRewardContainerReference>(row);
    holder.Icon = Ui::Icon(row, "Icon", {}, 32);
    // Aligned left, so that the number stays next to its icon.
    holder.Value = Ui::Value(row, "Value", {}, Theme::Number.Left());
    return holder;
}

// Leaves the active state alone, unlike StatContainerReference::Show, so a row hidden with
// SetObjActive stays hidden.
void CurrencyRewardContainerReference::Initialization(Sprite icon, std::string_view value) {
    SetIcon(icon);
    SetValue(value);
}

TooltipModal& TooltipModal::Build(Node& parent, Ui::Name name, const Layout& layout) {
    Widget& panel = Ui::Panel(parent, name, layout);
    panel.Entrance = Entrance::Pop;
    auto& holder = AddHolder<TooltipModal>(panel);
    holder.TitleText = Ui::Label(panel, "TitleText", {}, Theme::Body.In(Palette::Gold));
    holder.DescriptionText = Ui::Label(panel, "DescriptionText", {}, Theme::Caption);
    return holder;
}

// One flag covers both texts, so a title to be translated cannot be paired with a literal
// description in one call.
void TooltipModal::UpdateModal(std::string_view titleText, std::string_view descriptionText, bool isLocalize) {
    TitleText->Set(titleText, isLocalize);
    DescriptionText->Set(descriptionText, isLocalize);
}

} // namespace MyScript
