#pragma once

#include "engine/scene/Component.h"
#include "game/config/Forward.h"

namespace MyScript {

/// A red dot that says there is something to see. In a tree of them, a dot stays lit while any below it is.
class DotNotification final : public Engine::Component {
public:
    /// Pins an unlit one to a widget's top right corner.
    static DotNotification& Build(Node& over);

    /// Links both ways.
    void SetParentNotification(DotNotification& parent);

    /// Whether it is lit.
    bool IsActive() const { return _isLit; }
    void SetIsActive(bool isLit);

    Ref<DotNotification> ParentNotification;
    std::vector<Ref<DotNotification>> ChildNotification;

private:
    bool _isLit = false;
};

/// The lit dots, in the order they were lit. `UIManager` owns the list.
class DotNotificationManager {
public:
    static const std::vector<Ref<DotNotification>>& ActiveDotNotifications();
    static void Subscribe(DotNotification& dotNotification);
    static void Unsubscribe(DotNotification& dotNotification);
    static void TurnOffAllNotification();

private:
    std::vector<Ref<DotNotification>> _lit;
};

} // namespace MyScript
