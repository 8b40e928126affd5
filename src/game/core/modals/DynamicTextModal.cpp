#include "game/core/modals/DynamicTextModal.h"

#include "game/core/ui/UIManager.h"

namespace MyScript {

using namespace Engine;

void DynamicTextModal::Build(Node& root) {
    auto& modal = root.Add<DynamicTextModal>();
    modal.ContentTransform = Ui::List(modal.BuildWindow(600), "ContentTransform").GetNode();
}

void DynamicTextModal::UpdateModal(std::string_view titleText, const DynamicTextStats& dynamicTextStats,
                                   bool isTextLocalize, bool shouldQuickClose) {
    SetText(titleText, isTextLocalize);
    for (const auto& [term, middle, value] : dynamicTextStats.StatContainers)
        Pool::Spawn(UIManager::StatContainerReference, *ContentTransform).Show(term, value, middle);
    for (const auto& [term, parameters] : dynamicTextStats.TextLocalizeParams)
        Pool::Spawn(UIManager::TextLocalizeParamReference, *ContentTransform).TextLocalize->SetTerm(term, parameters);
    SetDimmedButton(shouldQuickClose);
}

void DynamicTextModal::CloseModal() {
    Pool::DespawnChildren(*ContentTransform);
    Modal::CloseModal();
}

} // namespace MyScript
