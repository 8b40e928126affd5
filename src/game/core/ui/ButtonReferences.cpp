/*
 * Builds the kit's buttons and wraps them in holders that give screens direct references to their
 * parts. The button builders first make the engine widget, then pass it to AddButtonHolder, which
 * takes over its icon and label references and adds the focus marks and the notification dot.
 * Builders that need more set their own references afterwards. The labelled strip is a plain
 * holder, and its button is a nested ImageTextButtonReference.
 */
#include "game/core/ui/ButtonReferences.h"

#include "game/core/GetManager.h"
#include "game/core/modals/ModalManager.h"

namespace MyScript {

using namespace Engine;

namespace {

// Icon and Label are read here once, so a builder that makes its own must store them on the button
// before this call, or Image and Text would stay empty.
template <class T>
T& AddButtonHolder(Button& button) {
    T& holder = AddHolder<T>(button);
    holder.Button = button;
    holder.Image = button.Icon;
    holder.Text = button.Label;
    holder.FocusImageReference = FocusImageReference::Build(button);
    holder.DotNotification = DotNotification::Build(button);
    return holder;
}

} // namespace

void ButtonHolder::SetStateType(ButtonStateType state) {
    _stateType = state;
    GetManager::SetButtonVisual(state, *Button, Text);
}

ImageButtonReference& ImageButtonReference::Build(Node& parent, Ui::Name name, Sprite icon, const ButtonLook& look,
                                                  const Layout& layout) {
    return AddButtonHolder<ImageButtonReference>(Ui::IconButton(parent, name, icon, look, layout));
}

RawImageButtonReference& RawImageButtonReference::Build(Node& parent, Ui::Name name, float size) {
    auto& card = Ui::CardButton(parent, name, {.Width = size, .Height = size, .Padding = 8}, Flow::Stack);
    card.Icon = Ui::Add<Engine::Image>(card, "Image");
    return AddButtonHolder<RawImageButtonReference>(card);
}

TextLocalizeButtonReference& TextLocalizeButtonReference::Build(Node& parent, Ui::Name name, Ui::Term term,
                                                                const ButtonLook& look, const Layout& layout) {
    auto& holder = AddButtonHolder<TextLocalizeButtonReference>(Ui::Button(parent, name, term, look, layout));
    holder.LocalizeText = holder.Text;
    return holder;
}

ImageTextButtonReference& ImageTextButtonReference::Build(Node& parent, Ui::Name name, Sprite icon,
                                                          const ButtonLook& look, const Layout& layout) {
    auto& holder = AddButtonHolder<ImageTextButtonReference>(Ui::Button(parent, name, icon, {}, look, layout));
    // Both references lead to one label, so a term or a price set through either replaces the
    // other.
    holder.LocalizeText = holder.Text;
    return holder;
}

TextLocalizeImageTextButton& TextLocalizeImageTextButton::Build(Node& parent, Ui::Name name, Ui::Term term, Sprite icon,
                                                                const ButtonLook& look, const Layout& layout) {
    auto& button = Ui::Button(parent, name, icon, {}, look, layout);
    auto& holder = AddButtonHolder<TextLocalizeImageTextButton>(button);
    holder.ValueText = holder.Text;
    // The button's own label serves as the value, so the term gets a second label in the same
    // style, which is also stored as Caption.
    holder.TextLocalize = button.Caption = Ui::Label(button, "TextLocalize", term, button.Label->Style);
    // Moved to the front of the children, because it was added after the value, the focus marks
    // and the dot.
    holder.TextLocalize->GetNode().SetSiblingIndex(0);
    return holder;
}

ImageTextButtonReference2& ImageTextButtonReference2::Build(Node& parent, Ui::Name name, const Layout& layout) {
    auto& chip = Ui::CardButton(parent, name, layout, Flow::Row);
    chip.Layout.Padding = {6, 6, 14, 6};
    auto& icon = IconRarityReference::Build(chip, "IconRarityReference", 56);
    chip.Label = Ui::Value(chip, "Text", {}, Theme::Body.OneLine());

    auto& holder = AddButtonHolder<ImageTextButtonReference2>(chip);
    holder.IconRarityReference = icon;
    return holder;
}

void ImageTextButtonReference2::UpdateUI(PowerupType type, int level) {
    SetActive(true);
    Text->SetText(fmt::format("Lv. {}", level));
    IconRarityReference->UpdateUI(type);
    // A reused chip still has the handler of its last powerup. Without the clear, a chip updated
    // from level 1 to level 2 could still open the level 1 card on a tap.
    Button->OnClick.Clear();
    Button->OnClick.Connect(*this, [type, level] { ModalManager::CreatePowerupModal(type, level, true); });
}

InfoLocalizeTextImageTextButtonReference& InfoLocalizeTextImageTextButtonReference::Build(Node& parent, Ui::Name name,
                                                                                          Ui::Term term,
                                                                                          const Layout& layout) {
    Widget& strip = Ui::Strip(parent, name, layout);
    auto& holder = AddHolder<InfoLocalizeTextImageTextButtonReference>(strip);
    holder.InfoLocalizeText = Ui::Label(strip, "InfoLocalizeText", term, Theme::Body, {.Grow = 1});
    holder.ImageTextButtonReference = ImageTextButtonReference::Build(strip, "ImageTextButtonReference");
    return holder;
}

} // namespace MyScript
