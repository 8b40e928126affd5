/*
 * Builds, spawns and pays out the pooled coins that lie on the dungeon floor. `Spawn` takes one
 * from the pool and gives it a type, an amount and a picture; while it is enabled it stays
 * subscribed to `CurrencyManager` and bobs. The player's touch leads to `Pickup`, which pays and
 * hands the coin back to the pool.
 */
#include "game/dungeon/economy/CurrencyPickup.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "game/core/Layers.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/services/SoundManager.h"
#include "game/dungeon/economy/CurrencyManager.h"

namespace MyScript {
namespace {

const Sprite Shadow{"effects/Shadow"};

} // namespace

void CurrencyPickup::Build(Node& node) {
    node.Layer = Layers::Floor;
    node.Add<Engine::CircleCollider>(0.5f, Engine::Collider::Trigger);
    node.AddChild("Shadow").Add<Engine::SpriteRenderer>(Shadow, SortingLayers::Default).Size = Vec2{0.45f, 0.2f};

    // Left without a picture, because one prefab serves every currency; `Spawn` fills it in
    // through `_face`.
    auto& face = node.AddChild("Face").Add<Engine::SpriteRenderer>(Sprite{}, SortingLayers::Dynamic);
    face.Size = Vec2{0.45f, 0.45f};
    node.Add<CurrencyPickup>()._face = &face;
}

CurrencyPickup& CurrencyPickup::Spawn(enum CurrencyType type, int amount, Vec2 position, Node& parent) {
    static const Engine::Prefab<CurrencyPickup> prefab{"Coin", Build};
    CurrencyPickup& coin = Engine::Pool::Spawn(prefab, position, &parent);
    coin.CurrencyType = type;
    coin.Amount = amount;
    coin._face->Sprite = CurrencyManager::GetCurrencySprite(type);
    return coin;
}

void CurrencyPickup::OnEnable() {
    // `Pickup` leaves the flag set, so a coin that comes back from the pool could not pay again
    // without this.
    IsPickup = false;
    CurrencyManager::SubscribeCoin(*this);
}

void CurrencyPickup::OnDisable() {
    CurrencyManager::UnsubscribeCoin(*this);
}

void CurrencyPickup::Update() {
    // Out of step with its neighbours, so that a row of coins ripples.
    const auto beat = static_cast<float>(std::sin(Engine::Time::Now() * 3.0 + GetNode().Position().X));
    // `beat` runs from -1 to 1, so the face hovers between 0.26 and 0.38. Only the child moves;
    // the collider and the shadow stay put.
    _face->GetNode().SetLocalPosition({0.0f, 0.32f + 0.06f * beat});
}

void CurrencyPickup::OnTriggerEnter(Engine::Collider& other) {
    if (other.GetNode().Tag == Tags::Player) Pickup();
}

void CurrencyPickup::Pickup() {
    // The flag goes up before anything is paid, so a second call, as when a touch and a sweep
    // coincide, pays nothing.
    if (std::exchange(IsPickup, true)) return;
    Events::DamageTextCreateCurrencyText::Trigger(CurrencyType, static_cast<float>(Amount), GetNode().Position(),
                                                  false);
    CurrencyManager::AddCurrency(CurrencyType, static_cast<float>(Amount), CurrencySourceType);
    SoundManager::PlaySound(SoundType::CoinPickup);
    Engine::Pool::Despawn(*this);
}

} // namespace MyScript
