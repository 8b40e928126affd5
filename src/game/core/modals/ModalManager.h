#pragma once

#include "game/core/modals/DynamicTextModal.h"
#include "game/core/modals/MessageModals.h"
#include "game/core/modals/PowerupModal.h"
#include "game/core/modals/RewardModal.h"

namespace MyScript {

/// Opens modals. Each call opens one more on top of those already open, a refusal that is open already excepted,
/// and none of them pauses the game.
/// With `isTextLocalize` the texts are terms; with `shouldQuickClose` a tap beside the window closes it.
class ModalManager final : public Engine::Singleton<ModalManager> {
public:
    static TextModal& CreateTextModal(std::string_view titleText, std::string_view bodyText, bool isTextLocalize = true,
                                      bool shouldQuickClose = true, const ModalValues& values = {});

    static ConfirmModal& CreateConfirmModal(std::string_view titleText, std::string_view bodyText,
                                            std::string_view firstButtonText, std::string_view secondButtonText,
                                            ModalAction onFirstButtonPressed, ModalAction onSecondButtonPressed = {},
                                            bool isTextLocalize = true, bool shouldQuickClose = true,
                                            const ModalValues& values = {});

    static TextButtonModal& CreateTextButtonModal(std::string_view titleText, std::string_view bodyText,
                                                  std::string_view firstButtonText, std::string_view secondButtonText,
                                                  ModalAction onFirstButtonPressed, ModalAction onSecondButtonPressed,
                                                  bool isTextLocalize, bool isButtonTextLocalize, bool shouldQuickClose,
                                                  bool shouldShowCloseButton);

    static InputModal& CreateInputModal(std::string_view titleText, std::string_view bodyText,
                                        InputModal::SubmitAction onPlayerNameSet, ModalAction onCloseButtonClick = {},
                                        bool isTextLocalize = true, bool shouldQuickClose = true);

    static PowerupModal& CreatePowerupModal(PowerupType type, int level, bool shouldQuickClose = true);

    static RewardModal& CreateRewardModal(std::string_view titleText,
                                          const RewardModal::Currencies& currencyRewardsStats,
                                          const ItemRewardsStats& itemRewardsStats, bool isTextLocalize = true,
                                          bool shouldQuickClose = true);

    static DynamicTextModal& CreateDynamicTextModal(std::string_view titleText,
                                                    const DynamicTextStats& dynamicTextStats,
                                                    bool isTextLocalize = true, bool shouldQuickClose = true);

    /// Says why something was refused and what to do about it, with the error sound. A refusal that is open
    /// already is not opened again: that one is returned.
    static TextModal& CreateErrorModal(ErrorType type);

    Ref<Node> ModalContainerTransform;

private:
    template <class T>
    static T& Open(std::string_view name);

    static TextModal* FindOpenTextModal(std::string_view titleTerm, std::string_view bodyTerm);

    FlatMap<std::string_view, Engine::Prefab<>> _templates;
};

} // namespace MyScript
