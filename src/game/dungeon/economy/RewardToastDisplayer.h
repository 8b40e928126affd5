#pragma once

#include <functional>

#include "game/core/events/ToastDisplayer.h"
#include "game/dungeon/economy/RewardToastReference.h"

namespace Engine {
class Widget;
} // namespace Engine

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

    /// The panels whose title bars a notice must leave free. While one stands where the notices go, they are raised.
    void KeepNoticesClearOf(std::initializer_list<std::reference_wrapper<Node>> panels);

private:
    void OnEnable() override;
    void LateUpdate() override;

    void Display(const Events::ToastDisplayer& request);
    void ArrangeNotices();
    bool WouldCoverAPanel(Vec2 place) const;
    Vec2 ClearOfTitleBars(Vec2 place) const;
    void Clear();

    const Engine::Prefab<RewardToastReference> _plainToast{"Toast", RewardToastReference::BuildPlain};
    const Engine::Prefab<RewardToastReference> _animatedToast{"Notice", RewardToastReference::BuildAnimated};
    Ref<Node> _bottomLeftTransform;
    Ref<Node> _middleTopTransform;
    std::vector<Ref<Engine::Widget>> _panelsBelowNotices;
    bool _areNoticesRaised = false;
};

} // namespace MyScript
