/*
 * Builds the hero from a prefab and sets it up each time the game's state changes to `Playing`.
 * Building wires the component pointers, and set-up relies on them being there. Set-up then writes
 * the hero's stats into the shared registries, gives out the starting items, readies the dash and
 * runs the base set-up, raising events along the way. That order matters, because later steps read
 * what earlier ones wrote.
 */
#include "game/characters/player/Player.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/CharacterBuilder.h"
#include "game/characters/MyStatusEffect.h"
#include "game/characters/player/PlayerDash.h"
#include "game/characters/player/PlayerHealth.h"
#include "game/characters/player/PlayerInteraction.h"
#include "game/characters/player/PlayerMovement.h"
#include "game/characters/player/PlayerVisual.h"
#include "game/core/Events.h"
#include "game/core/Layers.h"
#include "game/frontend/CharacterSelectionManager.h"
#include "game/stats/registries/BuffRegistry.h"
#include "game/stats/registries/StatsModification.h"

namespace MyScript {
namespace {

const Sprite MinimapIcon{"minimap/Hero"}, Dust{"effects/Smoke"};

/// Enough that a crowd can jostle the hero but not carry it off.
constexpr float HeroMass = 40.0f;

void AddFootDust(Node& root, float feet) {
    // Slightly above the soles: feet at -0.7 put the dust at -0.65.
    root.AddChild("Dust", {0.0f, feet + 0.05f})
        .Add<Engine::ParticleSystem>(Engine::ParticleDefinition{.Sprite = Dust,
                                                                .RatePerUnit = 1.3f,
                                                                .Lifetime = {0.3f, 0.45f},
                                                                .Area = {0.25f, 0.05f},
                                                                .Direction = {60.0f, 120.0f},
                                                                .Speed = {0.2f, 0.5f},
                                                                .Size = {0.2f, 0.3f},
                                                                .EndScale = 1.5f,
                                                                .Rotation = {0.0f, 360.0f},
                                                                .StartColor = Engine::Palette::Muted.WithAlpha(0.35f),
                                                                .FadeOut = 0.8f},
                                     SortingLayers::Default);
}

Engine::Camera& AddMinimapCamera(Node& root) {
    auto& camera = root.AddChild("Minimap Camera").Add<Engine::Camera>();
    // The map shows these two layers and nothing else, so whatever should appear on it must be on
    // one of them.
    camera.Mask = Engine::MaskOf(Layers::Minimap) | Engine::MaskOf(Layers::MinimapIcon);
    camera.OrthographicSize = 20.0f;
    camera.Background = Engine::Palette::Clear;
    return camera;
}

// `Build` has to run first, since the pointers are taken from the components it adds and the
// weapons copy the position of the effect container it leaves in `player`.
void BuildHero(Node& node, const CharacterDefinition& definition) {
    auto& player =
        CharacterBuilder::Build<Player, PlayerHealth, PlayerMovement, PlayerDash, PlayerVisual, MyStatusEffect>(
            node, definition);
    // Raw pointers to parts of this same node. They own nothing and hold only as long as the node
    // keeps those components.
    player.PlayerHealth = &node.Get<PlayerHealth>();
    player.PlayerMovement = &node.Get<PlayerMovement>();
    player.PlayerDash = &node.Get<PlayerDash>();
    player.WeaponContainer = &node.AddChild("Weapons", player.EffectContainer->LocalPosition());
    player.MinimapCamera = &AddMinimapCamera(node);
    node.Get<PlayerVisual>().ShouldDespawn = false;
    // `Player` keeps no pointer to this one. `Initialization` fetches it from the node, so it must
    // be added here.
    node.Add<PlayerInteraction>();
    AddFootDust(node, definition.Feet());
}

} // namespace

Engine::Prefab<Player> Player::MakeTemplate(const struct PlayerStatsSo& hero) {
    const CharacterDefinition definition{.Kind = hero.CharacterName,
                                         .TargetType = TargetType::Player,
                                         .Image = hero.Icon,
                                         .MinimapIcon = MinimapIcon,
                                         .Size = 1.4f,
                                         .Mass = HeroMass};
    // The definition is captured by value because the prefab runs this after `MakeTemplate` has
    // returned, when a reference to the local would dangle.
    return {hero.CharacterName, [definition](Node& node) { BuildHero(node, definition); }};
}

void Player::Initialization(const CharacterStatsSo& characterStatsSo) {
    // The cast is not checked at run time. The pointer is kept and read again on later events, as
    // in `PlayerDash::HasDash`, so the configuration must outlive its use here.
    PlayerStatsSo = &static_cast<const struct PlayerStatsSo&>(characterStatsSo);

    WriteStatModifications();
    Events::PlayerOnStatsModificationInitialized::Trigger(this);
    WriteBonuses();
    Events::PlayerOnStatsInitialized::Trigger(this);

    PlayerStatsSo->StartingItems.GetReward(false, ItemSourceType::Character);
    // The dash works out its cooldown from `CharacterStats`, so it must come after `WriteBonuses`.
    PlayerDash->Initialization(PlayerStatsSo->DashStats);
    MyCharacter::Initialization(characterStatsSo);
    // A conversation clears this flag. Setting it here lets a new game start with tapping on even
    // if the last one stopped in the middle of a talk.
    GetNode().Get<PlayerInteraction>().CanInteract = true;
    Events::PlayerOnInitialized::Trigger(this);
}

void Player::OnEnable() {
    Listen<Events::GameManagerState>([this](const Events::GameManagerState& state) {
        // Other states are ignored. The selected hero's stats are dereferenced at once, so a hero
        // has to be selected before play begins.
        if (state.NewState == GameState::Playing) Initialization(*CharacterSelectionManager::GetPlayerStatsSo());
    });
}

// All three tables go through the same `StatsModification` call, while `WriteBonuses` sends each
// table to a registry of its own. Both read `PlayerStatsSo` without a null check, so it is set
// before either runs.
void Player::WriteStatModifications() const {
    const auto& modification = PlayerStatsSo->StatModification;
    for (const auto& [stat, value] : modification.CharacterStats)
        StatsModification::UpdateCharacterBuffCache(stat, value);
    for (const auto& [stat, value] : modification.WeaponStats) StatsModification::UpdateCharacterBuffCache(stat, value);
    for (const auto& [stat, value] : modification.OtherBuffStats)
        StatsModification::UpdateCharacterBuffCache(stat, value);
}

// These are the values that the dash cooldown, the maximum health and the walking speed are later
// worked out from.
void Player::WriteBonuses() const {
    const auto& bonuses = PlayerStatsSo->BuffStat;
    for (const auto& [stat, value] : bonuses.BonusWeaponBuffStats)
        WeaponBuffStats::UpdateCharacterBuffCache(stat, value);
    for (const auto& [stat, value] : bonuses.BonusCharacterBuffStats)
        CharacterStats::UpdateCharacterBuffCache(stat, value);
    for (const auto& [stat, value] : bonuses.BonusOtherBuffStats) OtherBuffStats::UpdateCharacterBuffCache(stat, value);
}

} // namespace MyScript
