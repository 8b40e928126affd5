/*
 * Opens modals from pooled templates and fills them in before returning them. Each Create method
 * goes through Open, which makes the template on first use and spawns an instance in the shared
 * container, and then sets the window's texts and options. Since instances are reused, whatever
 * one opening may change has to be set again by the next. Error windows first look through that
 * container, so that the same error isn't stacked.
 */
#include "game/core/modals/ModalManager.h"

#include "game/core/services/SoundManager.h"

namespace MyScript {

// Templates are keyed by name and not by type, so each name must belong to a single T. With a
// shared name, the second type would be given the first one's window, and Get would look for a
// component that its Build never added.
template <class T>
T& ModalManager::Open(std::string_view name) {
    Engine::Prefab<>& prefab = Instance()._templates[name];
    // Build is stored here as the recipe for the template. Later calls with this name skip the
    // step and spawn from the same entry.
    if (!prefab) prefab = {std::string(name), T::Build};
    return Engine::Pool::Spawn(prefab, *Instance().ModalContainerTransform).Get<T>();
}

TextModal& ModalManager::CreateTextModal(std::string_view titleText, std::string_view bodyText, bool isTextLocalize,
                                         bool shouldQuickClose, const ModalValues& values) {
    auto& modal = Open<TextModal>("TextModal");
    modal.UpdateModal(titleText, bodyText, isTextLocalize, shouldQuickClose, values);
    return modal;
}

// One flag covers the title, the body and both answers, so they are either all terms or all
// literal. CreateTextButtonModal is the one to use when the answers differ from the rest.
ConfirmModal& ModalManager::CreateConfirmModal(std::string_view titleText, std::string_view bodyText,
                                               std::string_view firstButtonText, std::string_view secondButtonText,
                                               ModalAction onFirstButtonPressed, ModalAction onSecondButtonPressed,
                                               bool isTextLocalize, bool shouldQuickClose, const ModalValues& values) {
    auto& modal = Open<ConfirmModal>("ConfirmModal");
    modal.SetText(titleText, bodyText, isTextLocalize, values);
    modal.SetButtonText(firstButtonText, secondButtonText, isTextLocalize);
    // Actions are set on each opening, even when empty. Otherwise a button could run what an
    // earlier question had stored.
    modal.SetButtonsAction(std::move(onFirstButtonPressed), std::move(onSecondButtonPressed));
    modal.SetDimmedButton(shouldQuickClose);
    return modal;
}

// The separate flag for the buttons allows, for example, a literal title and body above answers
// that are localized terms.
TextButtonModal& ModalManager::CreateTextButtonModal(
    std::string_view titleText, std::string_view bodyText, std::string_view firstButtonText,
    std::string_view secondButtonText, ModalAction onFirstButtonPressed, ModalAction onSecondButtonPressed,
    bool isTextLocalize, bool isButtonTextLocalize, bool shouldQuickClose, bool shouldShowCloseButton) {
    auto& modal = Open<TextButtonModal>("TextButtonModal");
    modal.SetText(titleText, bodyText, isTextLocalize);
    modal.SetButtonText(firstButtonText, secondButtonText, isButtonTextLocalize);
    modal.SetButtonsAction(std::move(onFirstButtonPressed), std::move(onSecondButtonPressed));
    modal.SetDimmedButton(shouldQuickClose);
    // Has to be set for both outcomes, as a window that hid its close button goes back to the pool
    // in that state. If the close button is hidden, quick closing is off and both answers are
    // empty, the window offers the player no way out.
    modal.SetCloseButton(shouldShowCloseButton);
    return modal;
}

// The two callbacks are not alternatives: a submit runs onPlayerNameSet and then
// onCloseButtonClick, while a plain close runs only the latter.
InputModal& ModalManager::CreateInputModal(std::string_view titleText, std::string_view bodyText,
                                           InputModal::SubmitAction onPlayerNameSet, ModalAction onCloseButtonClick,
                                           bool isTextLocalize, bool shouldQuickClose) {
    auto& modal = Open<InputModal>("InputModal");
    modal.UpdateModal(titleText, bodyText, std::move(onPlayerNameSet), std::move(onCloseButtonClick), isTextLocalize,
                      shouldQuickClose);
    return modal;
}

PowerupModal& ModalManager::CreatePowerupModal(PowerupType type, int level, bool shouldQuickClose) {
    auto& modal = Open<PowerupModal>("PowerupModal");
    modal.UpdateModal(type, level, shouldQuickClose);
    return modal;
}

RewardModal& ModalManager::CreateRewardModal(std::string_view titleText,
                                             const RewardModal::Currencies& currencyRewardsStats,
                                             const ItemRewardsStats& itemRewardsStats, bool isTextLocalize,
                                             bool shouldQuickClose) {
    auto& modal = Open<RewardModal>("RewardModal");
    modal.UpdateModal(titleText, currencyRewardsStats, itemRewardsStats, isTextLocalize, shouldQuickClose);
    return modal;
}

// UpdateModal appends its rows, so a window must have been closed through its own CloseModal
// before it is opened again here.
DynamicTextModal& ModalManager::CreateDynamicTextModal(std::string_view titleText,
                                                       const DynamicTextStats& dynamicTextStats, bool isTextLocalize,
                                                       bool shouldQuickClose) {
    auto& modal = Open<DynamicTextModal>("DynamicTextModal");
    modal.UpdateModal(titleText, dynamicTextStats, isTextLocalize, shouldQuickClose);
    return modal;
}

// Compares terms and not the displayed words, so the match doesn't depend on the language. Both
// title and body have to be equal. Children that are other kinds of modal have no TextModal and
// are passed over.
TextModal* ModalManager::FindOpenTextModal(std::string_view titleTerm, std::string_view bodyTerm) {
    for (const Node* open : Instance().ModalContainerTransform->Children()) {
        auto* modal = open->Find<TextModal>();
        if (modal && modal->TitleText->Term() == titleTerm && modal->BodyText->Term() == bodyTerm) return modal;
    }
    return nullptr;
}

// Returns the window that is already open for this error, or else opens one and plays the sound.
// Callers can't tell the two apart, so changing the returned window may change one that the player
// is already reading.
TextModal& ModalManager::CreateErrorModal(ErrorType type) {
    // A type that prints as Full gives the terms Modal/Error/Full/Title and
    // Modal/Error/Full/Description. Renaming how a type prints therefore means renaming its terms
    // too.
    const std::string title = fmt::format("Modal/Error/{}/Title", type);
    const std::string body = fmt::format("Modal/Error/{}/Description", type);

    // One find of many items can be refused once per item. The player hears and reads the reason once.
    if (TextModal* open = FindOpenTextModal(title, body)) return *open;
    TextModal& modal = CreateTextModal(title, body);
    SoundManager::PlaySound(SoundType::Error);
    return modal;
}

} // namespace MyScript
