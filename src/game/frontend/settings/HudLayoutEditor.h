#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "game/config/Forward.h"

namespace Engine {
class Button;
class Slider;
class Widget;
} // namespace Engine

namespace MyScript {

struct SettingData;

/// Lets the player drag the HUD's panels about, and resize them from a toolbox of sliders.
class HudLayoutEditor final : public Engine::Component {
public:
    static HudLayoutEditor& Build(Node& parent);

    /// Takes the panels' present places and sizes as their defaults.
    void RegisterPanels(float minSizeMultiplier, float maxSizeMultiplier);

    bool IsEditing() const { return _isEditing; }
    void Start();
    void Confirm();
    void Reset();

    void WriteTo(SettingData& data) const;
    void ReadFrom(const SettingData& data);

    Ref<Engine::Button> AdjustUIConfirmButton;

private:
    struct Adjustable {
        Ref<Engine::Slider> SizeSlider;
        Ref<Engine::Widget> Panel;
        bool ComesToFront = false;
        Vec2 DefaultPosition;
        float DefaultScale = 1.0f;
        bool WasShown = false;
        Ref<Node> Home;
        std::size_t PlaceAtHome = 0;
    };

    void Register(HudElementType type, Node& panel, bool comesToFront);
    void SetEditing(bool isEditing);
    static void SetPreviewed(Engine::Widget& panel, bool isPreviewed);
    void KeepShopClearOfBag(bool isKept);
    void Lift(Adjustable& element);

    FlatMap<HudElementType, Adjustable> _adjustables;
    Ref<Engine::Widget> _toolbox;
    bool _isEditing = false;
};

} // namespace MyScript
