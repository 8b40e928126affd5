#pragma once

#include "game/core/ui/ButtonReferences.h"
#include "game/core/ui/RowReferences.h"

namespace MyScript {

/// One quest or achievement in the list.
class QuestContainerReference final : public Engine::Component, public Holder {
public:
    struct Progress {
        int Value;
        int Goal;
        int Reward;
        bool CanClaim;

        /// There is nothing more to claim.
        bool IsComplete;
    };

    static QuestContainerReference& Build(Node& parent, Engine::Ui::Name name, Sprite icon,
                                          Engine::Ui::Term description);

    /// A row that becomes complete moves to the end of its list.
    void Show(const Progress& progress);

    Ref<Engine::Text> ValueText;
    Ref<Engine::Bar> ValueSlider;
    Ref<CurrencyRewardContainerReference> CurrencyRewardReference;
    Ref<TextButtonReference> ClaimButtonReference;
    Ref<Engine::Widget> CompleteTextObj;
};

} // namespace MyScript
