#pragma once

#include "engine/render/WorldText.h"
#include "game/config/stats/CombatTextSo.h"

namespace MyScript {

/// A line that pops up in the world, drifts upwards and fades, on game time. Its node is inactive between showings.
class FloatingText final : public Engine::Component {
public:
    static FloatingText& Build(Node& parent);

    /// Starts afresh, even if it is still showing something else.
    void Show(const FloatingTextStyle& style, Vec2 position, std::string_view text, Sprite icon = {});
    void Hide() { GetNode().SetActive(false); }

private:
    void Update() override;
    void Pose();

    Engine::WorldText* _text = nullptr;
    FloatingTextStyle _style;
    Vec2 _origin;
    Vec2 _travel;
    float _age = 0.0f;
};

} // namespace MyScript
