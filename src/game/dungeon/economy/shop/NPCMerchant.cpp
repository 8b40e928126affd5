/*
 * Builds the merchant and keeps him to one conversation at a time. `Interact` plays his greeting
 * and announces by an event that he was spoken to; the shop's closing event, or his being
 * disabled, leads to `EndInteraction`, which announces the end. `IsInteracting` ties the two
 * together, raised by the first and lowered by the second.
 */
#include "game/dungeon/economy/shop/NPCMerchant.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Layers.h"
#include "game/core/events/DungeonEvents.h"
#include "game/dungeon/economy/CurrencyManager.h"

namespace MyScript {
namespace {

using Engine::AnimationClip;

const Sprite Drawing{"props/Merchant"}, Shadow{"effects/Shadow"};
const Symbol Greet{"Greet"};

void AddLooks(NPCMerchant& merchant) {
    Node& node = merchant.GetNode();
    node.Add<Engine::SortingGroup>(SortingLayers::Dynamic);
    node.AddChild("Shadow").Add<Engine::SpriteRenderer>(Shadow, SortingLayers::Default).Size = Vec2{1.5f, 0.55f};

    Node& body = node.AddChild("Body");
    body.SetLocalScale(1.2f);
    merchant.SpriteRenderer = body.Add<Engine::SpriteRenderer>(Drawing, SortingLayers::Dynamic);
    merchant.SpriteRenderer->Pivot = Engine::Pivots::Feet;

    const Sprite coin = CurrencyManager::GetCurrencySprite(CurrencyType::Bronze);
    node.AddChild("Sign", {0.0f, 2.0f}).Add<Engine::SpriteRenderer>(coin, SortingLayers::Dynamic, 1).Size =
        Vec2{0.55f, 0.55f};

    auto& animator = node.Add<Engine::Animator>();
    // Plays when `Interact` fires the trigger; the idle clip below carries no condition.
    animator.Add(AnimationClip::Load("interactables", "MerchantGreet"), Engine::PlayWhen::Trigger(Greet));
    animator.Add(AnimationClip::Load("interactables", "MerchantIdle"));
}

} // namespace

NPCMerchant& NPCMerchant::Build(Node& parent, Vec2 localPosition) {
    // Captures the position by reference, which holds because the node is built before this call
    // returns.
    const auto build = [&](Node& node) {
        node.SetLocalPosition(localPosition);
        node.Layer = Layers::Interactable;
        node.Add<Engine::CircleCollider>(0.45f);

        // A finger may land anywhere on him, and a little beside.
        node.Add<Engine::BoxCollider>(Vec2{2.0f, 2.6f}, Engine::Collider::Trigger).SetOffset({0.0f, 1.0f});
        AddLooks(node.Add<NPCMerchant>());
    };
    return parent.Build("Merchant", build).Get<NPCMerchant>();
}

void NPCMerchant::Interact(Node& interactor) {
    // Runs on every tap, even while he is already talking; the check below holds back only the
    // greeting and the shop's event.
    InteractableNPC::Interact(interactor);
    // Yields the old value: the first tap gets false and goes on, the next gets true and stops.
    if (std::exchange(IsInteracting, true)) return;
    GetNode().Get<Engine::Animator>().SetTrigger(Greet);
    Events::ShopOnMerchantInteracted::Trigger();
}

void NPCMerchant::OnEnable() {
    Listen<Events::ShopOnShopClosed>([this] { EndInteraction(); });
}

// The check keeps a merchant whom nobody spoke to from announcing the end of a talk that never
// began.
void NPCMerchant::OnDisable() {
    // He will not hear the shop close, and the hero's taps must not stay off.
    if (IsInteracting) EndInteraction();
}

void NPCMerchant::EndInteraction() {
    // Lowered before the event, so that a listener who starts a new talk at once is not turned
    // away.
    IsInteracting = false;
    Events::InteractOnNPCInteractionEnd::Trigger(this);
}

} // namespace MyScript
