#include "game/dungeon/economy/RewardToastDisplayer.h"

#include <algorithm>

#include "engine/ui/Ui.h"
#include "game/core/events/DungeonEvents.h"
#include "game/core/events/FlowEvents.h"
#include "game/dungeon/modes/DifficultyManager.h"

namespace MyScript {
namespace {

/// Any more would run off the screen or bury the fight, so the oldest makes way.
constexpr std::size_t MostRewardToasts = 6;
constexpr std::size_t MostNotices = 2;

constexpr Vec2 NoticePlace{0.0f, 148.0f};

/// Level with the menu buttons, above the title bars of the panels that open beneath.
constexpr Vec2 RaisedNoticePlace{0.0f, 12.0f};

/// Right under the HUD's top row, whose currencies grow towards the middle with the amounts, so that a hint hides
/// neither them nor the chest and the items that it speaks of.
constexpr Vec2 HintPlace{0.0f, 108.0f};

/// A shown dialog's top row, which holds its close button.
const Engine::Widget* TitleBarOf(const Ref<Engine::Widget>& panel) {
    const Node* bar = panel && panel->IsShown() ? panel->GetNode().FindChild("TitleBar") : nullptr;
    return bar ? &bar->Get<Engine::Widget>() : nullptr;
}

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

void RewardToastDisplayer::KeepNoticesClearOf(std::initializer_list<std::reference_wrapper<Node>> panels) {
    for (Node& panel : panels) _panelsBelowNotices.emplace_back(panel.Get<Engine::Widget>());
}

/// In the tutorial a hint takes the place of the one before, whose step is over.
void RewardToastDisplayer::ArrangeNotices() {
    const bool areHints = DifficultyManager::IsTutorial();
    const Vec2 place = areHints ? HintPlace : NoticePlace;
    const bool isRaised = _areNoticesRaised || WouldCoverAPanel(place);
    const Vec2 raised = _areNoticesRaised ? RaisedNoticePlace : ClearOfTitleBars(RaisedNoticePlace);
    _middleTopTransform->Get<Engine::Widget>().Layout.Offset = isRaised ? raised : place;
    KeepNewest(*_middleTopTransform, isRaised || areHints ? 1 : MostNotices);
}

/// A panel's title bar holds its close button, which must stay within reach.
bool RewardToastDisplayer::WouldCoverAPanel(Vec2 place) const {
    const auto& column = _middleTopTransform->Get<Engine::Widget>();
    const Engine::Rect there = column.Bounds().Moved({0.0f, place.Y - column.Layout.Offset.Y});
    return std::ranges::any_of(_panelsBelowNotices, [&there](const Ref<Engine::Widget>& panel) {
        return panel && panel->IsShown() && panel->Bounds().Overlaps(there);
    });
}

/// A panel that the player has made large may reach the top of the screen, and then the notices go below its title bar.
Vec2 RewardToastDisplayer::ClearOfTitleBars(Vec2 place) const {
    constexpr float Gap = 8.0f;
    const auto& column = _middleTopTransform->Get<Engine::Widget>();
    const Engine::Rect atTop = column.Bounds().Moved({0.0f, -column.Bounds().Min.Y});

    // Each move down may meet the title bar of a panel below the last.
    for (std::size_t tries = 0; tries < _panelsBelowNotices.size(); ++tries) {
        const Engine::Rect there = atTop.Moved({0.0f, place.Y});
        const Engine::Widget* covered = nullptr;
        for (const Ref<Engine::Widget>& panel : _panelsBelowNotices) {
            const Engine::Widget* bar = TitleBarOf(panel);
            if (bar && bar->Bounds().Overlaps(there)) covered = bar;
        }
        if (!covered) break;
        place.Y = covered->Bounds().Max.Y + Gap;
    }
    return place;
}

void RewardToastDisplayer::OnEnable() {
    Listen(&RewardToastDisplayer::Display);
    Listen<Events::GameManagerResetGame>([this] { Clear(); });

    // Nothing speaks over the end of a run, and a notice left over would linger behind its title.
    Listen<Events::DungeonOnCompleteStateChanged>([this](const Events::DungeonOnCompleteStateChanged& change) {
        if (change.NewState != DungeonCompleteState::None) Engine::Pool::DespawnChildren(*_middleTopTransform);
    });
}

/// Panels open and close, and move under the player's fingers, without a word to the notices.
void RewardToastDisplayer::LateUpdate() {
    ArrangeNotices();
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
