/*
 * Lights and clears notification dots and passes the change up to their parents. SetIsActive is
 * the one place that changes a dot's state: it keeps the shared list in UIManager in step, then
 * tells the parent, then shows or hides the node.
 */
#include "game/core/ui/DotNotification.h"

#include "game/core/ui/UIManager.h"

namespace MyScript {

using namespace Engine;

DotNotification& DotNotification::Build(Node& over) {
    Widget& dot = Ui::Box(over, "DotNotification", {.Fill = Palette::Red, .Radius = Skin::Round, .OutlineWidth = 3},
                          {.Anchor = Anchor::TopRight, .Offset = {5, -2}, .Width = 24, .Height = 24});
    dot.Entrance = Entrance::Pop;
    dot.SetShown(false);
    return dot.GetNode().Add<DotNotification>();
}

void DotNotification::SetParentNotification(DotNotification& parent) {
    // Leaving the old parent first also keeps the dot from being listed twice when the same parent
    // is set again.
    if (ParentNotification) std::erase(ParentNotification->ChildNotification, this);
    ParentNotification = parent;
    parent.ChildNotification.emplace_back(this);
    if (_isLit) parent.SetIsActive(true);
}

void DotNotification::SetIsActive(bool isLit) {
    if (std::exchange(_isLit, isLit) == isLit) return;

    if (isLit) {
        DotNotificationManager::Subscribe(*this);
    } else {
        DotNotificationManager::Unsubscribe(*this);
        if (std::ranges::any_of(ChildNotification, [](const auto& child) { return child && child->_isLit; })) {
            // The flag is already false here, so this call passes the check at the top and lists
            // the dot again, now at the end.
            SetIsActive(true);
            return;
        }
    }
    if (ParentNotification) ParentNotification->SetIsActive(isLit);
    GetNode().SetActive(isLit);
}

const std::vector<Ref<DotNotification>>& DotNotificationManager::ActiveDotNotifications() {
    return UIManager::Instance().Notifications._lit;
}

void DotNotificationManager::Subscribe(DotNotification& dotNotification) {
    UIManager::Instance().Notifications._lit.emplace_back(dotNotification);
}

void DotNotificationManager::Unsubscribe(DotNotification& dotNotification) {
    std::erase(UIManager::Instance().Notifications._lit, &dotNotification);
}

void DotNotificationManager::TurnOffAllNotification() {
    // Copied, because SetIsActive changes the live list during the loop. A parent reached before
    // its lit child lights itself again, and goes dark when its last lit child does.
    const auto lit = ActiveDotNotifications();
    for (DotNotification* dot : lit) {
        if (dot) dot->SetIsActive(false);
    }
}

} // namespace MyScript
