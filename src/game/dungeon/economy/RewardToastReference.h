#pragma once

#include "engine/scene/Pool.h"
#include "game/core/events/ToastDisplayer.h"

namespace Engine {
class Image;
class Text;
class Widget;
} // namespace Engine

namespace MyScript {

/// One toast. It fades in, stays for its time and returns to the pool; a tap sends it there at once.
class RewardToastReference final : public Engine::Component {
public:
    static void BuildPlain(Node& node);
    static void BuildAnimated(Node& node);

    void Show(const Events::ToastDisplayer& request);

private:
    void OnCreate() override;

    Engine::Routine Live(float displayDuration);
    Engine::Routine FadeTo(float alpha);
    void OnTap();

    Engine::Widget* _frame = nullptr;
    Engine::Image* _iconImage = nullptr;
    Engine::Text* _descriptionText = nullptr;
    std::function<void()> _buttonAction;
};

} // namespace MyScript
