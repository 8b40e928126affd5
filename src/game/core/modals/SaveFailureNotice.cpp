/*
 * Listens for failed saves and gathers their reasons in one open text modal. Show opens the modal
 * or reuses it, adds the reason if it is new, and leaves it to Retranslate to write the body,
 * which also runs when the language changes.
 */
#include "game/core/modals/SaveFailureNotice.h"

#include <cerrno>

#include "engine/text/Localization.h"
#include "game/core/modals/ModalManager.h"
#include "game/core/services/SoundManager.h"

namespace MyScript {
namespace {

constexpr std::string_view Body = "Modal/Save Failed/Body";

// Returns terms, not translated text. They are literals, so the views kept in `_reasons` stay
// valid.
std::string_view Reason(int errorNumber, SaveFailureKind kind) {
    const bool isRefused = errorNumber == EACCES || errorNumber == EPERM;
    switch (kind) {
        case SaveFailureKind::Reading:
            return isRefused ? "Modal/Save Failed/No Permission To Read" : "Modal/Save Failed/Cannot Read";
        case SaveFailureKind::Moving: return "Modal/Save Failed/Cannot Move";
        case SaveFailureKind::ReadingJournal: return "Modal/Save Failed/Cannot Read Download";
        case SaveFailureKind::ReadingFolder: return "Modal/Save Failed/Cannot Read Folder";
        // Only a failed write goes on to the error number below: ENOSPC gives "No Space" here, but
        // "Cannot Read" when reading.
        case SaveFailureKind::Writing: break;
    }
    switch (errorNumber) {
        case ENOSPC:
        case EDQUOT: return "Modal/Save Failed/No Space";
        case EACCES:
        case EPERM:
        case EROFS: return "Modal/Save Failed/No Permission";
        default: return "Modal/Save Failed/Other";
    }
}

} // namespace

void SaveFailureNotice::OnEnable() {
    Listen<Events::SaveOnFailed>(
        [](const Events::SaveOnFailed& failure) { Show(failure.ErrorNumber, failure.Folder, failure.Kind); });
    if (Engine::Localization::HasInstance())
        Engine::Localization::Instance().OnLanguageChanged.Connect(*this, &SaveFailureNotice::Retranslate);
}

TextModal& SaveFailureNotice::Show(int errorNumber, const std::filesystem::path& folder, SaveFailureKind kind) {
    SaveFailureNotice& self = Instance();
    Ref<TextModal>& open = self._open;
    // Being active is not enough: the title must still be this notice's, or another message's text
    // would be overwritten.
    const bool isOpen = open && open->IsActive() && open->TitleText->Term() == Title;
    if (!isOpen) {
        // The body stays empty until Retranslate fills it in below, and a tap beside the window
        // does not close it.
        open = ModalManager::CreateTextModal(Title, {}, true, false);
        // Reasons from a notice that was closed do not carry over to the new one.
        self._reasons.clear();
        SoundManager::PlaySound(SoundType::Error);
    }
    const std::string_view reason = Reason(errorNumber, kind);
    if (!Engine::Contains(self._reasons, reason)) self._reasons.push_back(reason);
    // The latest failure's folder replaces the one shown before.
    self._folder = folder;
    self.Retranslate();
    return *open;
}

/// The reasons are put together in the player's language, and again whenever it changes.
void SaveFailureNotice::Retranslate() {
    // A language change can come when no notice is open, and then there is nothing to rewrite.
    if (!_open || !_open->IsActive() || _open->TitleText->Term() != Title) return;
    std::string reasons;
    for (const std::string_view reason : _reasons) {
        if (!reasons.empty()) reasons += "\n\n";
        reasons += Engine::Localization::Translate(reason);
    }
    _open->SetText(Title, Body, true, {_folder.string(), reasons});
}

} // namespace MyScript
