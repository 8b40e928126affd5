#include "game/dungeon/economy/RewardToastDisplayer.h"

#include "engine/ui/Ui.h"
#include "game/core/events/FlowEvents.h"

namespace MyScript {
namespace {

/// Any more would run off the screen or bury the fight, so the oldest makes way.
constexpr std::size_t MostRewardToasts = 6;
constexpr std::size_t MostNotices = 2;

} // namespace

using Engine::Align;
using Engine::Anchor;

void RewardToastDisplayer::BuildRewardColumn(Node& parent) {
    _bottomLeftTransform =
        Engine::Ui::Column(parent, "BottomLeft",
                           {.Anchor = Anchor::BottomLeft, .Offset = {16, -260}, .Gap = 6, .Align = Align::Start})
            .GetNode();
}

void RewardToastDisplayer::BuildNoticeColumn(Node& parent) {
    _middleTopTransform =
        Engine::Ui::Column(parent, "MiddleTop", {.Anchor = Anchor::Top, .Offset = {0, 148}, .Align = Align::Centre})
            .GetNode();
}

void RewardToastDisplayer::OnEnable() {
    Listen(&RewardToastDisplayer::Display);
    Listen<Events::GameManagerResetGame>([this] { Clear(); });
}

void RewardToastDisplayer::Display(const Events::ToastDisplayer& request) {
    const bool isNotice = request.LayoutPositionType == LayoutPositionType::MiddleTop;
    Node& column = isNotice ? *_middleTopTransform : *_bottomLeftTransform;
    if (column.Children().size() >= (isNotice ? MostNotices : MostRewardToasts))
        Engine::Pool::Despawn(*column.Children().front());
    Engine::Pool::Spawn(request.IsAnimatedText ? _animatedToast : _plainToast, column).Show(request);
}

void RewardToastDisplayer::Clear() {
    Engine::Pool::DespawnChildren(*_bottomLeftTransform);
    Engine::Pool::DespawnChildren(*_middleTopTransform);
}

} // namespace MyScript
