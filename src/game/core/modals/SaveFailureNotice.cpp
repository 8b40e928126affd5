#include "game/core/modals/SaveFailureNotice.h"

#include <cerrno>

#include "game/core/events/FlowEvents.h"
#include "game/core/modals/ModalManager.h"
#include "game/core/services/SoundManager.h"

namespace MyScript {
namespace {

std::string_view Reason(int errorNumber, bool isReading) {
    if (isReading) {
        const bool isRefused = errorNumber == EACCES || errorNumber == EPERM;
        return isRefused ? "Modal/Save Failed/No Permission To Read" : "Modal/Save Failed/Cannot Read";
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
        [](const Events::SaveOnFailed& failure) { Show(failure.ErrorNumber, failure.Folder, failure.IsReading); });
}

TextModal& SaveFailureNotice::Show(int errorNumber, const std::filesystem::path& folder, bool isReading) {
    Ref<TextModal>& open = Instance()._open;
    const bool isOpen = open && open->IsActive() && open->TitleText->Term() == Title;
    if (!isOpen) {
        open = ModalManager::CreateTextModal(Title, {}, true, false);
        SoundManager::PlaySound(SoundType::Error);
    }
    open->SetText(Title, Reason(errorNumber, isReading), true, {folder.string()});
    return *open;
}

} // namespace MyScript
