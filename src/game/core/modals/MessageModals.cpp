/*
 * Holds the windows that tell, ask, or take a line of text. Build lays out the widgets and
 * connects their clicks, while texts and actions are set anew on each opening. The click handlers
 * read the stored actions when they run, so a reused window needs no reconnecting. All routes end
 * in CloseModal, which InputModal extends with an action of its own.
 */
#include "game/core/modals/MessageModals.h"

namespace MyScript {

using namespace Engine;

namespace {

constexpr Layout AnswerSize{.Width = 240};

} // namespace

void TextModal::Build(Node& root) {
    auto& modal = root.Add<TextModal>();
    modal.CloseOnClick(Ui::Button(modal.BuildWindowWithBody(), "OkButton", "General/OK", Theme::Ember, AnswerSize));
}

void TextModal::UpdateModal(std::string_view titleText, std::string_view bodyText, bool isTextLocalize,
                            bool shouldQuickClose, const ModalValues& values) {
    SetText(titleText, bodyText, isTextLocalize, values);
    SetDimmedButton(shouldQuickClose);
}

void ChoiceModal::BuildChoice() {
    Widget& answers = Ui::Row(BuildWindowWithBody(), "ButtonObj", {.Gap = 16, .Justify = Justify::Centre});
    // Built first, so the second answer comes before the first one in the row.
    SecondButton = TextLocalizeButtonReference::Build(answers, "SecondButton", {}, Theme::Secondary, AnswerSize);
    FirstButton = TextLocalizeButtonReference::Build(answers, "FirstButton", {}, Theme::Ember, AnswerSize);
    FirstButton->Button->OnClick.Connect(*this, [this] { OnFirstButtonPressedEvent(); });
    SecondButton->Button->OnClick.Connect(*this, [this] { OnSecondButtonPressedEvent(); });
}

void ChoiceModal::SetButtonText(std::string_view firstButtonText, std::string_view secondButtonText,
                                bool isTextLocalize) {
    for (const auto& [button, text] : {std::pair(FirstButton, firstButtonText), {SecondButton, secondButtonText}}) {
        // Set both ways, because a reused window may have had this button hidden last time.
        button->SetActive(!text.empty());
        button->Text->Set(text, isTextLocalize);
    }
}

// Replaces both actions, so an empty one also clears what an earlier opening left behind.
void ChoiceModal::SetButtonsAction(ModalAction onFirstButtonPressed, ModalAction onSecondButtonPressed) {
    OnFirstButtonPressed = std::move(onFirstButtonPressed);
    OnSecondButtonPressed = std::move(onSecondButtonPressed);
}

void InputModal::Build(Node& root) {
    auto& modal = root.Add<InputModal>();
    Widget& body = modal.BuildWindowWithBody();
    modal.InputField = Ui::InputField(body, "InputField");
    modal.SubmitButton = Ui::Button(body, "SubmitButton", "General/Submit", Theme::Ember, AnswerSize);

    // The button and the field's own submit event share one route, so both pass on the text and
    // close the window.
    const auto submit = [&modal] { modal.OnSubmitButtonClick(); };
    modal.InputField->OnSubmit.Connect(modal, submit);
    modal.SubmitButton->OnClick.Connect(modal, submit);
}

void InputModal::UpdateModal(std::string_view titleText, std::string_view bodyText, SubmitAction onPlayerNameSet,
                             ModalAction onCloseButtonClick, bool isTextLocalize, bool shouldQuickClose) {
    OnSubmitAction = std::move(onPlayerNameSet);
    OnCloseButtonClickAction = std::move(onCloseButtonClick);
    // Clears what was typed when the window was last used.
    InputField->SetValue({});
    SetText(titleText, bodyText, isTextLocalize);
    SetDimmedButton(shouldQuickClose);
}

void InputModal::OnSubmitButtonClick() {
    // The value is handed over before closing, so on a submit this action runs ahead of the close
    // action.
    if (OnSubmitAction) OnSubmitAction(InputField->Value());
    CloseModal();
}

// The close button and the backdrop arrive here too, through the virtual call in Modal. The stored
// action runs while the window is still spawned.
void InputModal::CloseModal() {
    if (OnCloseButtonClickAction) OnCloseButtonClickAction();
    Modal::CloseModal();
}

} // namespace MyScript
