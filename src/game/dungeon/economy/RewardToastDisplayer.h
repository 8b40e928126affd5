#pragma once

#include "game/core/events/ToastDisplayer.h"
#include "game/dungeon/economy/RewardToastReference.h"

namespace MyScript {

/// Shows every toast of the game: rewards at the bottom left, hints and floor notices at the top.
class RewardToastDisplayer final : public Engine::Singleton<RewardToastDisplayer> {
public:
    using LayoutPositionType = MyScript::LayoutPositionType;

    void BuildRewardColumn(Node& parent);
    void BuildNoticeColumn(Node& parent);

    /// Keeps the notices clear of a powerup offer's cards: only the newest shows, at the very top.
    void SetNoticesRaised(bool areRaised);
    bool HasNotice() const { return !_middleTopTransform->Children().empty(); }

private:
    void OnEnable() override;

    void Display(const Events::ToastDisplayer& request);
    void ArrangeNotices();
    void Clear();

    const Engine::Prefab<RewardToastReference> _plainToast{"Toast", RewardToastReference::BuildPlain};
    const Engine::Prefab<RewardToastReference> _animatedToast{"Notice", RewardToastReference::BuildAnimated};
    Ref<Node> _bottomLeftTransform;
    Ref<Node> _middleTopTransform;
    bool _areNoticesRaised = false;
};

} // namespace MyScript
