/*
 * Builds the two forms of toast and runs the life of each one as a routine. `Show` fills in a
 * pooled toast and starts `Live`, which fades it in, waits, fades it out and despawns it, unless
 * `OnTap` does so first. Both builders set the same three pointers, so the rest of the code need
 * not know which form it has.
 */
#include "game/dungeon/economy/RewardToastReference.h"

#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"

namespace MyScript {
namespace {

namespace Ui = Engine::Ui;
namespace Theme = Engine::Theme;

constexpr float FadeDuration = 0.2f;
constexpr float TypedCharactersPerSecond = 70.0f;
const Sprite TutorialIconSprite{"brand/Icon"};

} // namespace

void RewardToastReference::BuildPlain(Node& node) {
    auto& toast = node.Add<RewardToastReference>();
    toast._frame = &Ui::Plate(node, Ui::Self, {.MaxWidth = 420, .Padding = {12, 6}, .Align = Engine::Align::Centre});
    toast._iconImage = &Ui::Icon(node, "IconImage", {}, 32);
    toast._descriptionText = &Ui::Value(node, "DescriptionText", {}, Theme::Body.Sized(20));
}

void RewardToastReference::BuildAnimated(Node& node) {
    auto& toast = node.Add<RewardToastReference>();
    toast._frame = &Ui::Panel(node, Ui::Self,
                              {.MinHeight = Theme::TouchSize,
                               .MaxWidth = 640,
                               .Padding = {18, 12},
                               .Gap = 12,
                               .Align = Engine::Align::Centre},
                              Engine::Flow::Row);
    toast._iconImage = &Ui::Icon(node, "IconImage", {}, 44);
    toast._descriptionText = &Ui::Value(node, "DescriptionText", {}, Theme::Body.Sized(24));
}

void RewardToastReference::OnCreate() {
    // Connected here and not in `Show`, which runs for each use and would pile up handlers on a
    // pooled toast.
    _frame->OnClick.Connect(*this, &RewardToastReference::OnTap);
}

void RewardToastReference::Show(const Events::ToastDisplayer& request) {
    // An animated toast shows the tutorial icon, whatever icon was asked for. A plain one without
    // an icon hides the image.
    _iconImage->Sprite = request.IsAnimatedText ? TutorialIconSprite : request.Icon;
    _iconImage->SetShown(static_cast<bool>(_iconImage->Sprite));
    _descriptionText->SetText(request.Description);
    if (request.IsAnimatedText) _descriptionText->Typewrite(TypedCharactersPerSecond);
    // Assigned even when empty, so that a tap cannot run the action of an earlier use.
    _buttonAction = request.OnTap;
    // `FadeTo` starts from the present alpha, and a toast tapped away in full view would otherwise
    // come back without a fade.
    _frame->Alpha = 0.0f;
    StartRoutine(Live(request.DisplayDuration));
}

/// The stay is in game time, so that news which comes with a pause can still be read after it.
Engine::Routine RewardToastReference::Live(float displayDuration) {
    co_await FadeTo(1.0f);
    co_await Engine::WaitSeconds(displayDuration);
    co_await FadeTo(0.0f);
    Engine::Pool::Despawn(*this);
}

// Works in real time, unlike the stay: a full fade takes 0.2 seconds, so a frame of 0.02 seconds
// moves the alpha by 0.1. It ends at once if the alpha is already there.
Engine::Routine RewardToastReference::FadeTo(float alpha) {
    while (std::abs(_frame->Alpha - alpha) > 0.001f) {
        co_await Engine::NextFrame();
        _frame->Alpha = Engine::MoveTowards(_frame->Alpha, alpha, Engine::Time::RealDelta() / FadeDuration);
    }
}

void RewardToastReference::OnTap() {
    // The action may ask for the next toast, and be handed this very one.
    const auto action = std::exchange(_buttonAction, {});
    Engine::Pool::Despawn(*this);
    if (action) action();
}

} // namespace MyScript
