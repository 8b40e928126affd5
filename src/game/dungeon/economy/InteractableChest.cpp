/*
 * Turns the chest configuration into one prefab per rarity, and runs a chest from its spawn to its
 * payout. `LoadTemplates` binds rewards and drawings into a build function, which puts together
 * the colliders, the looks, the animator and the minimap icon. `Interact` pays and sets the
 * animator's `Open`; the opening clip then swaps the lid's picture, and its event sets off the
 * fountain. `CanInteract` doubles as the record of whether the chest is still closed, which
 * `OnEnable` reads when a chest is shown again.
 */
#include "game/dungeon/economy/InteractableChest.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Config.h"
#include "game/core/GetManager.h"
#include "game/core/events/DungeonEvents.h"
#include "game/core/minimap/MinimapIcon.h"
#include "game/core/services/SoundManager.h"
#include "game/core/services/TutorialManager.h"

namespace MyScript {
namespace {

using Engine::AnimationClip;
using Engine::ParticleDefinition;

const Sprite Glow{"effects/Glow"}, Star{"effects/Star"}, Coin{"currency/Gold"}, MapSign{"minimap/Chest"};
// `Open` is the animator's switch, set by the chest; `ChestOpened` comes the other way, as an
// event of the animator, and without it the fountain stays still.
const Symbol Open{"Open"}, ChestOpened{"ChestOpened"};

struct ChestDrawings {
    Sprite Closed;
    Sprite Opened;
};

/// Sends a fountain of coins and stars up as the lid flies open.
void AddFountain(Node& chest, Engine::Animator& animator, Engine::Color color) {
    const ParticleDefinition coins{.Sprite = Coin,
                                   .Lifetime = {0.6f, 0.85f},
                                   .Direction = {62, 118},
                                   .Speed = {5, 8},
                                   .Gravity = {0, -18},
                                   .Size = {0.28f, 0.4f},
                                   .Spin = {-400, 400},
                                   .FadeOut = 0.2f};
    // Stars are slowed by drag where the coins are pulled down by gravity, and they alone take the
    // colour of the chest's rarity.
    const ParticleDefinition stars{.Sprite = Star,
                                   .Blend = Engine::Blend::Additive,
                                   .Lifetime = {0.5f, 1.0f},
                                   .Direction = {10, 170},
                                   .Speed = {3, 8},
                                   .Drag = 4,
                                   .Size = {0.25f, 0.55f},
                                   .EndScale = 0.2f,
                                   .Spin = {-200, 200},
                                   .StartColor = color};

    Node& mouth = chest.AddChild("Mouth", {0.0f, 0.7f});
    for (const ParticleDefinition& definition : {coins, stars}) {
        auto& particles = mouth.Add<Engine::ParticleSystem>(definition, SortingLayers::Effect);
        // One opening throws 14 coins and 14 stars, at the clip's event and not at the tap. The
        // captured reference is to the component itself, so it stays good after the loop's turn
        // ends.
        animator.OnEvent(ChestOpened).Connect(particles, [&particles] { particles.Emit(14); });
    }
}

Engine::SpriteRenderer& AddLooks(Node& chest, const ChestDrawings& drawings, Engine::Color color) {
    auto& glow = chest.AddChild("Glow", {0.0f, 0.4f}).Add<Engine::SpriteRenderer>(Glow, SortingLayers::Default);
    glow.Size = Vec2{3.2f, 2.6f};
    glow.Tint = color.WithAlpha(0.5f);
    glow.Blend = Engine::Blend::Additive;

    Node& body = chest.AddChild("Body");
    body.SetLocalScale(1.4f);
    auto& renderer = body.Add<Engine::SpriteRenderer>(drawings.Closed, SortingLayers::Dynamic);
    renderer.Pivot = Engine::Pivots::Feet;

    AnimationClip opening = AnimationClip::Load("interactables", "ChestOpen");
    // The picture changes at the time of the clip's first event: were that at 0.3, the closed
    // chest would show until 0.3 and the opened one from then on. The clip must have at least one
    // event, as `front()` has no answer for an empty list.
    opening.Track("Body", Engine::ClipChannel::Sprite,
                  {{.Image = drawings.Closed}, {.Time = opening.Events.front().Time, .Image = drawings.Opened}});
    auto& animator = chest.Add<Engine::Animator>();
    animator.Add(opening, Engine::PlayWhen::Bool(Open));
    animator.Add(AnimationClip::Load("interactables", "ChestIdle"));
    AddFountain(chest, animator, color);
    return renderer;
}

void BuildChest(Node& node, const ChestRewardsSo& rewards, const ChestDrawings& drawings) {
    node.Layer = Layers::Interactable;
    node.Add<Engine::BoxCollider>(Vec2{1.1f, 0.5f}).SetOffset({0.0f, 0.25f});

    // A finger may land anywhere on it, and a little beside.
    node.Add<Engine::CircleCollider>(1.1f, Engine::Collider::Trigger).SetOffset({0.0f, 0.55f});

    auto& renderer = AddLooks(node, drawings, GetManager::RarityColor(rewards.RarityType));
    auto& chest = node.Add<InteractableChest>();
    // These are written once, while the node is built. That is enough for a reused chest too,
    // since each prefab serves a single rarity.
    chest.ChestRewardsSo = rewards;
    chest.SpriteRenderer = renderer;
    chest.MinimapIcon = AddMinimapIcon(node, MapSign, 5.0f, 1);
}

} // namespace

FlatMap<RarityType, Engine::Prefab<InteractableChest>> InteractableChest::LoadTemplates() {
    FlatMap<RarityType, Engine::Prefab<InteractableChest>> templates;
    for (const auto& rewards : Engine::LoadConfig<std::vector<struct ChestRewardsSo>>("config/dungeon/chests.json")) {
        const ChestDrawings drawings{Sprite(fmt::format("props/Chest{}Closed", rewards.RarityType)),
                                     Sprite(fmt::format("props/Chest{}Open", rewards.RarityType))};
        // The build function runs after this loop is over, so it holds copies of the rewards and
        // the drawings; references would point into a list that is gone by then. Should a rarity
        // be listed twice, the later entry replaces the earlier.
        templates[rewards.RarityType] = {"Chest", [=](Node& node) { BuildChest(node, rewards, drawings); }};
    }
    return templates;
}

void InteractableChest::OnEnable() {
    const std::uint32_t spawnCount = Engine::Pool::SpawnCount(GetNode());
    // Tells a new spawn from a mere return to view. With 0 stored and a count of 1 the two differ,
    // and the chest is made ready again; enabled once more with the count still at 1, it skips
    // this and keeps its state.
    if (std::exchange(_spawnCount, spawnCount) != spawnCount) {
        CanInteract = CanAutoHighlight = true;
        MinimapIcon->SetActive(true);
        Highlight(false, false);
    }

    // One that was merely hidden for a while is still open.
    if (!CanInteract) {
        auto& animator = GetNode().Get<Engine::Animator>();
        animator.SetBool(Open, true);
        // Goes straight to the end of the opening, so that the lid is not seen to open a second
        // time.
        animator.SetProgress(1.0f);
    }
}

void InteractableChest::Interact(Node&) {
    if (!CanInteract) return;

    // Done before the rewards go out, so that a call made from one of their listeners stops at the
    // check above.
    CanInteract = CanAutoHighlight = false;
    Highlight(false, false);
    MinimapIcon->SetActive(false);
    GetNode().Get<Engine::Animator>().SetBool(Open, true);
    SoundManager::PlaySound(SoundType::OpenChest);

    // With toasts on, the position goes unused, and the rank of -1 has no effect for this source.
    // The difficulty's chest multiplier is applied inside `GetReward`, so the factor here stays at
    // 1.
    ChestRewardsSo.CurrencyRewardsStats.GetReward(CurrencySourceType::Chest, true, GetNode().Position(), {}, true, -1,
                                                  1.0f, false);
    ChestRewardsSo.ItemRewardsStats.GetReward(true, ItemSourceType::Chest);
    Events::InteractOnChestInteracted::Trigger(this);
    // Comes after the item rewards, so that what was won is already in the inventory when the
    // tutorial turns to it.
    if (TutorialManager::CurrentState() == TutorialStateType::CharacterInteraction)
        TutorialManager::TriggerTutorial(TutorialStateType::Inventory);
}

} // namespace MyScript
