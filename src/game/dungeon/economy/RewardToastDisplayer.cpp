#include "game/dungeon/economy/RewardToastDisplayer.h"

#include "engine/ui/Ui.h"
#include "game/core/events/FlowEvents.h"
#include "game/dungeon/modes/DifficultyManager.h"

namespace MyScript {
namespace {

/// Any more would run off the screen or bury the fight, so the oldest makes way.
constexpr std::size_t MostRewardToasts = 6;
constexpr std::size_t MostNotices = 2;

constexpr Vec2 NoticePlace{0.0f, 148.0f};
constexpr Vec2 RaisedNoticePlace{0.0f, 24.0f};

/// Right under the menu buttons, so that a hint hides neither the chest nor the items that it speaks of.
constexpr Vec2 HintPlace{0.0f, 80.0f};

void KeepNewest(Node& column, std::size_t count) {
    while (column.Children().size() > count) Engine::Pool::Despawn(*column.Children().front());
}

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
        Engine::Ui::Column(parent, "MiddleTop", {.Anchor = Anchor::Top, .Offset = NoticePlace, .Align = Align::Centre})
            .GetNode();
}

void RewardToastDisplayer::SetNoticesRaised(bool areRaised) {
    _areNoticesRaised = areRaised;
    ArrangeNotices();
}

/// In the tutorial a hint takes the place of the one before, whose step is over.
void RewardToastDisplayer::ArrangeNotices() {
    const bool areHints = DifficultyManager::IsTutorial();
    const Vec2 place = areHints ? HintPlace : NoticePlace;
    _middleTopTransform->Get<Engine::Widget>().Layout.Offset = _areNoticesRaised ? RaisedNoticePlace : place;
    KeepNewest(*_middleTopTransform, _areNoticesRaised || areHints ? 1 : MostNotices);
}

void RewardToastDisplayer::OnEnable() {
    Listen(&RewardToastDisplayer::Display);
    Listen<Events::GameManagerResetGame>([this] { Clear(); });
}

void RewardToastDisplayer::Display(const Events::ToastDisplayer& request) {
    const bool isNotice = request.LayoutPositionType == LayoutPositionType::MiddleTop;
    Node& column = isNotice ? *_middleTopTransform : *_bottomLeftTransform;
    Engine::Pool::Spawn(request.IsAnimatedText ? _animatedToast : _plainToast, column).Show(request);
    KeepNewest(*_bottomLeftTransform, MostRewardToasts);
    ArrangeNotices();
}

void RewardToastDisplayer::Clear() {
    Engine::Pool::DespawnChildren(*_bottomLeftTransform);
    Engine::Pool::DespawnChildren(*_middleTopTransform);
}

} // namespace MyScript
