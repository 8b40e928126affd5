/*
 * Supplies the frame, texts and ways of closing that the modals share. A derived window calls one
 * of the build methods once, then adds its widgets to the returned column. Closing despawns the
 * window instead of destroying it, so texts and flags persist until the next opening sets them.
 */
#include "game/core/modals/Modal.h"

namespace MyScript {

using namespace Engine;

Widget& Modal::BuildWindow(float width) {
    const auto window = Ui::Window(GetNode(), Ui::Self, {}, {.Width = width, .Padding = 22, .Gap = 20});
    TitleText = window.Title;
    CloseButton = window.CloseButton;
    CloseOnClick(window.CloseButton);
    BindBackdrop(window.DimmedButton);
    return window.Body;
}

Widget& Modal::BuildWindowWithBody() {
    Widget& body = BuildWindow(640);
    BodyText = Ui::Label(Ui::List(body, "BodyList"), "BodyText", {}, Theme::Body.Sized(24).Centred(), {.Padding = 6});
    return body;
}

void Modal::BindBackdrop(Button& backdrop) {
    DimmedButton = backdrop;
    backdrop.OnClick.Connect(*this, [this] {
        // The flag is read at the tap, so each opening can change it without connecting again.
        if (_shouldQuickClose) CloseModal();
    });
}

void Modal::CloseOnClick(Button& button) {
    // CloseModal is virtual, so overrides do their own cleanup on this route as well.
    button.OnClick.Connect(*this, [this] { CloseModal(); });
}

// Taking the action by value keeps it alive even if it replaces the stored one while it runs.
void Modal::Choose(ModalAction action) {
    if (action) action();
    CloseModal();
}

void Modal::CloseModal() {
    Pool::Despawn(*this);
}

void Modal::SetText(std::string_view titleText, bool isTextLocalize) {
    TitleText->Style.IsLiteral = !isTextLocalize;
    TitleText->Set(titleText, isTextLocalize);
}

void Modal::SetText(std::string_view titleText, std::string_view bodyText, bool isTextLocalize,
                    const ModalValues& values) {
    SetText(titleText, isTextLocalize);
    BodyText->Style.IsLiteral = !isTextLocalize;
    BodyText->Set(bodyText, isTextLocalize);
    // Index 0 fills {value} and index 1 fills {value1}. Escaping keeps markup inside a value from
    // taking effect.
    for (std::size_t i = 0; i < values.size(); ++i)
        BodyText->SetParameter(i == 0 ? "value" : fmt::format("value{}", i), RichText::Escape(values[i]));
}

} // namespace MyScript
