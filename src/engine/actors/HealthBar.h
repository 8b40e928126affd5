#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace Engine {

class ShapeRenderer;

/// A small gauge in the world, with a pale tail that shows what was just lost. It starts hidden, and even when shown
/// it is not drawn while empty. Set its fields while the template is built.
class HealthBar : public Component {
public:
    Vec2 Offset{0.0f, 1.4f};
    Vec2 Size{0.75f, 0.1f};
    Color FillColor = Palette::Red;
    int SortingLayer = 0;
    bool HidesWhenFull = false;

    /// `show` also brings up a bar that was hidden.
    virtual void UpdateBar(float current, float min, float max, bool show);
    virtual void ShowBar(bool state);

    /// From 0 to 1, at once and without a tail.
    void SetProgress(float progress);

    float Progress() const { return _progress; }
    bool IsShown() const { return _isShown; }

protected:
    void OnCreate() override;
    void Update() override;

private:
    ShapeRenderer& AddPart(int order, Vec2 size, Color color);
    void Refresh();

    Node* _bar = nullptr;
    ShapeRenderer* _tail = nullptr;
    ShapeRenderer* _fill = nullptr;
    float _progress = 1.0f;
    bool _isShown = false;
};

} // namespace Engine
