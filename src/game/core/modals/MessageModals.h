#pragma once

#include "game/core/modals/Modal.h"
#include "game/core/ui/ButtonReferences.h"

namespace MyScript {

class TextModal final : public Modal {
public:
    static void Build(Node& root);

    void UpdateModal(std::string_view titleText, std::string_view bodyText, bool isTextLocalize, bool shouldQuickClose,
                     const ModalValues& values);
};

/// A question with up to two answers. Either runs its action and then closes the window.
class ChoiceModal : public Modal {
public:
    /// An empty text hides its button.
    void SetButtonText(std::string_view firstButtonText, std::string_view secondButtonText, bool isTextLocalize);
    void SetButtonsAction(ModalAction onFirstButtonPressed, ModalAction onSecondButtonPressed);

    void OnFirstButtonPressedEvent() { Choose(OnFirstButtonPressed); }
    void OnSecondButtonPressedEvent() { Choose(OnSecondButtonPressed); }

    Ref<TextLocalizeButtonReference> FirstButton;
    Ref<TextLocalizeButtonReference> SecondButton;
    ModalAction OnFirstButtonPressed;
    ModalAction OnSecondButtonPressed;

protected:
    void BuildChoice();
};

class ConfirmModal final : public ChoiceModal {
public:
    static void Build(Node& root) { root.Add<ConfirmModal>().BuildChoice(); }
};

/// A choice that may do without the close button.
class TextButtonModal final : public ChoiceModal {
public:
    static void Build(Node& root) { root.Add<TextButtonModal>().BuildChoice(); }

    void SetCloseButton(bool shouldShowCloseButton) { CloseButton->SetShown(shouldShowCloseButton); }
};

/// Asks for one line. However it closes, `OnCloseButtonClickAction` runs: after a submit too.
class InputModal final : public Modal {
public:
    using SubmitAction = std::function<void(const std::string&)>;

    static void Build(Node& root);

    void UpdateModal(std::string_view titleText, std::string_view bodyText, SubmitAction onPlayerNameSet,
                     ModalAction onCloseButtonClick, bool isTextLocalize, bool shouldQuickClose);
    void OnSubmitButtonClick();
    void CloseModal() override;

    Ref<Engine::Button> SubmitButton;
    Ref<Engine::InputField> InputField;
    SubmitAction OnSubmitAction;
    ModalAction OnCloseButtonClickAction;
};

} // namespace MyScript
