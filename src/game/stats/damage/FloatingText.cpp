#include "game/stats/damage/FloatingText.h"

#include "engine/base/Ease.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "game/core/Layers.h"

namespace MyScript {
namespace {

// Shares of the text's own size.
constexpr float FirstScale = 0.5f;
constexpr float PopSwell = 0.35f;
constexpr float LastScale = 0.7f;

/// The share of its life in which a text clears the head of whoever was hit. After that it only creeps on.
constexpr float LeapShare = 0.35f;
constexpr float LeapDistance = 0.8f;

} // namespace

FloatingText& FloatingText::Build(Node& parent) {
    Node& node = parent.AddChild("FloatingText");
    node.SetActive(false);
    auto& floating = node.Add<FloatingText>();
    floating._text = &node.Add<Engine::WorldText>(SortingLayers::Overlay);
    return floating;
}

void FloatingText::Show(const FloatingTextStyle& style, Vec2 position, std::string_view text, Sprite icon) {
    // No two take the same path, so that a flurry of hits on one target can still be read.
    Engine::Random& random = Engine::Random::Cosmetic();
    _travel.X = style.Drift * random.Range(-1.0f, 1.0f);
    _travel.Y = style.Rise * random.Range(0.9f, 1.15f);
    _style = style;
    _origin = position;
    _age = 0.0f;

    _text->Text = text;
    _text->Icon = icon;
    _text->FontSize = style.Size;

    // Large texts lie over small ones, and all of them over the health bars.
    _text->SortingOrder = 100 + Engine::RoundToInt(style.Size * 100.0f);
    Pose();
    GetNode().SetActive(true);
}

void FloatingText::Update() {
    _age += Engine::Time::Delta();
    if (_age >= _style.Lifetime) return Hide();
    Pose();
}

void FloatingText::Pose() {
    using namespace Engine;
    const float life = _age / _style.Lifetime;
    const float leap = Eased(Ease::OutCubic, Clamp01(life / LeapShare));
    GetNode().SetPosition(_origin + _travel * Lerp(life, leap, LeapDistance));

    const float pop = Eased(Ease::OutQuad, Clamp01(_age / _style.PopTime));
    const float fade = InverseLerp(_style.Lifetime - _style.FadeTime, _style.Lifetime, _age);
    const float scale = Lerp(FirstScale, 1.0f, pop) + PopSwell * std::sin(Pi * pop);
    GetNode().SetLocalScale(scale * Lerp(1.0f, LastScale, fade));
    _text->Tint = _style.Color.Faded(1.0f - fade);
}

} // namespace MyScript
