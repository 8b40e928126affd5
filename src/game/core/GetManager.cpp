/*
 * Answers shared questions from one singleton: which target to pick, which layer it is on, what
 * colour a value gets and how much armour takes off. A radius search fills the shared overlap
 * buffer by layer, then hands each collider's node to a search that keeps the best one passing
 * `CanGetTarget`; a search over a given list needs no overlap query. Colours are loaded at
 * construction, but the effect container exists only from `OnCreate` and the hero from the first
 * spawn event, so calls that need those must come later.
 */
#include "game/core/GetManager.h"

#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Config.h"
#include "engine/ui/Controls.h"
#include "game/characters/player/Player.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/Interfaces.h"

namespace MyScript {
namespace {

/// Keeps the nearest, or the furthest, acceptable one of the candidates that it is shown.
struct TargetSearch {
    Vec2 Position;
    GetManager::Nodes Ignored;
    float MinDistance;
    float MaxDistance;
    bool NeedsSight;
    bool WantsFurthest;
    Node* Best = nullptr;
    // Reads `WantsFurthest`, so it must be declared after it. The starting value is one that a
    // first candidate can beat: nearer than infinity, or further than 0.
    float BestDistance = WantsFurthest ? 0.0f : Engine::Infinity;

    void Consider(Node* candidate) {
        if (!candidate || Engine::Contains(Ignored, candidate)) return;

        // Distance first, so that only a candidate that would win costs a ray.
        const float distance = Distance(Position, candidate->Position());
        if (WantsFurthest ? distance <= BestDistance : distance >= BestDistance) return;
        if (!GetManager::CanGetTarget(Position, *candidate, NeedsSight, distance, MinDistance, MaxDistance)) return;
        Best = candidate;
        BestDistance = distance;
    }
};

std::string Opener(Engine::Color color) {
    return fmt::format("<color=#{}>", color.ToHex());
}

// Steps through the list of members rather than adding to the number, so gaps between values do no
// harm. Past the last member the index equals the size, before the first it is -1, and both give
// `Common`.
RarityType StepRarity(RarityType rarity, int steps) {
    const auto rarities = Engine::Members<RarityType>();
    const auto index = std::ranges::find(rarities, rarity) - rarities.begin() + steps;
    // An unknown rarity leaves `find` at the end, and a step of -1 from there would land on the
    // last member, so `IsDefined` has to be asked as well.
    return Engine::IsDefined(rarity) && index >= 0 && index < std::ssize(rarities) ? rarities[index]
                                                                                   : RarityType::Common;
}

} // namespace

void MeaningColors::Read(Engine::ConfigReader& in) {
    in.Required("Rarity", Rarity);
    in.Check(Rarity.size() == Engine::Members<RarityType>().size(), "Rarity", "needs a colour for every rarity");
    in.Required("PositiveColor", PositiveColor);
    in.Required("NegativeColor", NegativeColor);
    in.Required("NormalColor", NormalColor);
    in.Required("NormalDamageTextColor", NormalDamageTextColor);
    in.Required("TrueDamageTextColor", TrueDamageTextColor);
    in.Required("HealDamageTextColor", HealDamageTextColor);
    in.Required("ExperienceDamageTextColor", ExperienceDamageTextColor);
    in.Required("BronzeDamageTextColor", BronzeDamageTextColor);
    in.Required("SilverDamageTextColor", SilverDamageTextColor);
    in.Required("GoldDamageTextColor", GoldDamageTextColor);
}

GetManager::GetManager() : _colors(Engine::LoadConfig<MeaningColors>("config/core/colors.json")) {}

void GetManager::OnCreate() {
    _effectContainer = Engine::Scene::Current().Root().AddChild("Effects");
}

void GetManager::OnEnable() {
    Listen<Events::CharacterSelectionOnCharacterSpawned>([this](const auto& spawned) { _player = spawned.Player; });
}

// The span views the one buffer that every radius search shares, so it is good only until the next
// call. Nothing run while looping over it may start another such search.
std::span<Engine::Collider* const> GetManager::Overlap(Vec2 position, float radius, TargetType targetType) {
    Engine::Physics::OverlapCircle(position, radius, {GetTargetLayerMask(targetType)}, _overlaps);
    return _overlaps;
}

Node* GetManager::GetTarget(Vec2 position, float radius, TargetType targetType, Nodes ignoreTargets, bool sightCheck,
                            bool getFurthest) {
    TargetSearch search{position, ignoreTargets, 0.0f, Engine::Infinity, sightCheck, getFurthest};
    for (const auto* collider : Instance().Overlap(position, radius, targetType)) search.Consider(&collider->GetNode());
    return search.Best;
}

Node* GetManager::GetTarget(Vec2 position, Nodes predefinedTargets, Nodes ignoreTargets, float minDistance,
                            float maxDistance, bool sightCheck, bool getFurthest) {
    TargetSearch search{position, ignoreTargets, minDistance, maxDistance, sightCheck, getFurthest};
    for (Node* candidate : predefinedTargets) search.Consider(candidate);
    return search.Best;
}

std::vector<Ref<Node>> GetManager::GetAllTargets(Vec2 position, float radius, TargetType targetType,
                                                 Nodes ignoreTargets) {
    std::vector<Ref<Node>> targets;
    for (const auto* collider : Instance().Overlap(position, radius, targetType)) {
        Node& node = collider->GetNode();
        // No sight check is made, and the distance is passed as 0, which lies inside 0 to
        // infinity, so only the state of the target decides.
        if (!Engine::Contains(ignoreTargets, &node) &&
            CanGetTarget(position, node, false, 0.0f, 0.0f, Engine::Infinity))
            targets.emplace_back(node);
    }
    return targets;
}

bool GetManager::CanGetTarget(Vec2 position, const Node& target, bool sightCheck, float distanceToTarget,
                              float minDistance, float maxDistance) {
    const auto* damageable = target.Find<IDamageable>();
    if (!damageable || damageable->IsDead() || !damageable->CanTarget()) return false;
    if (distanceToTarget > maxDistance || distanceToTarget < minDistance) return false;
    return !sightCheck || !IsObstructed(position, target.Position(), distanceToTarget);
}

// Only obstacles block the ray, not other characters, and it ends at the given distance, so a wall
// behind the target does not count.
bool GetManager::IsObstructed(Vec2 origin, Vec2 targetPosition, float distance) {
    return Engine::Physics::Raycast(origin, Direction(origin, targetPosition), distance,
                                    {Engine::MaskOf(Layers::Obstacle)})
        .has_value();
}

Symbol GetManager::GetTargetTag(TargetType targetType) {
    switch (targetType) {
        case TargetType::Enemy: return Tags::Enemy;
        case TargetType::Player: return Tags::Player;
        default: return Tags::Default;
    }
}

Engine::LayerMask GetManager::GetTargetLayerMask(TargetType targetType) {
    switch (targetType) {
        case TargetType::Enemy: return Engine::MaskOf(Layers::Enemy);
        case TargetType::Player: return Engine::MaskOf(Layers::Player);
        case TargetType::Interactable: return Engine::MaskOf(Layers::Interactable);
        default: return Engine::MaskOf(Layers::Default);
    }
}

// The layer belongs to the shooter's side, not the target's: a shot at an `Enemy` gets
// `PlayerProjectile`, the plain number 4 and not a bit mask.
int GetManager::GetProjectileLayerMask(TargetType targetType) {
    switch (targetType) {
        case TargetType::Enemy: return Layers::PlayerProjectile;
        case TargetType::Player: return Layers::EnemyProjectile;
        default: return Layers::Default;
    }
}

Engine::ContactFilter GetManager::TargetContactFilters(TargetType targetType) {
    // `None` would otherwise get the mask of `Default`, so it is widened to all layers here.
    return {targetType == TargetType::None ? Engine::AllLayers : GetTargetLayerMask(targetType), false};
}

std::string GetManager::RarityTerm(RarityType rarity) {
    return fmt::format("Item/Rarity/{}", rarity);
}

Engine::Color GetManager::GetColor(StatColorType type) {
    switch (type) {
        case StatColorType::Positive: return Colors().PositiveColor;
        case StatColorType::Negative: return Colors().NegativeColor;
    }
    return Colors().NormalColor;
}

std::string GetManager::GetTextColor(TextColor color) {
    if (color == TextColor::Normal) return Opener(Colors().NormalColor);
    return GetTextColor(color == TextColor::Positive ? StatColorType::Positive : StatColorType::Negative);
}

std::string GetManager::GetTextColor(StatColorType type) {
    return Opener(GetColor(type));
}

std::string GetManager::GetTextComparisonColor(float compareValue, float inputValue, StatColorType type) {
    // Equal values, and a NaN on either side, get the normal colour.
    if (!std::islessgreater(inputValue, compareValue)) return GetTextColor(TextColor::Normal);
    // For the `Negative` type less is better: with 8 against 10 both tests are false, so they
    // match and the text takes the positive colour.
    const bool isBetter = (inputValue > compareValue) == (type == StatColorType::Positive);
    return GetTextColor(isBetter ? TextColor::Positive : TextColor::Negative);
}

std::string GetManager::GetTextComparisonColor(float inputValue, StatColorType type) {
    return GetTextComparisonColor(0.0f, inputValue, type);
}

void GetManager::SetButtonVisual(ButtonStateType state, Engine::Button& button, Engine::Text* text) {
    if (!Engine::IsDefined(state)) return;
    const bool isFull = state == ButtonStateType::Full;
    button.IsInteractable = !isFull;
    // Without a text the icon is left alone. When the button is not full the icon comes back but
    // the text is not touched, so a caller that reuses the button writes the price itself.
    if (text && button.Icon) button.Icon->SetShown(!isFull);
    if (text && isFull) text->SetTerm("General/Max");
}

RarityType GetManager::GetHigherRarity(RarityType rarity) {
    return StepRarity(rarity, 1);
}
RarityType GetManager::GetLowerRarity(RarityType rarity) {
    return StepRarity(rarity, -1);
}

float GetManager::GetArmorDamageReductionPercentage(float armor) {
    return GetArmorDamageReductionPercentage(armor,
                                             GameManager::Instance().GameStatsConfiguration.ArmorCalculationMultiplier);
}

float GetManager::GetArmorDamageReductionPercentage(float armor, float armorMultiplier) {
    // With x for the product this is x / (x + 1): 0 removes nothing, 1 removes 0.5 and 3 removes
    // 0.75. From 0 up, each further point adds less, and the share nears 1 without passing it.
    return armorMultiplier * armor / (armorMultiplier * armor + 1.0f);
}

Engine::AnimationClip* GetManager::GetAnimationClip(Engine::Animator& animator, std::string_view clipName) {
    return animator.FindClip([&](const Engine::AnimationClip& clip) {
        // Only the second part is compared, so "Hero_Attack_2" is found as "Attack", and a name
        // without an underscore never matches.
        const auto halves = Engine::Split(clip.Name, '_');
        return halves.size() > 1 && halves[1] == clipName;
    });
}

bool GetManager::UpdateAnimationEvent(Engine::Animator& animator, std::string_view clipName,
                                      std::span<const Symbol> methodNames) {
    Engine::AnimationClip* clip = GetAnimationClip(animator, clipName);
    // The count is checked before anything is written, so a mismatch cannot leave the clip half
    // renamed. The times of the events stay as they were.
    if (!clip || clip->Events.size() != methodNames.size()) return false;
    for (std::size_t i = 0; i < methodNames.size(); ++i) clip->Events[i].Name = methodNames[i];
    return true;
}

void GetManager::AddAnimationEvent(Engine::Animator& animator, std::string_view clipName, float time,
                                   Symbol methodName) {
    // An event's time is a share of the clip's length: 0.3 seconds into a clip of 0.5 gives 0.6,
    // and a time past the end is held at 1. If no clip matches, nothing happens.
    if (Engine::AnimationClip* clip = GetAnimationClip(animator, clipName))
        clip->Events = {{Engine::Clamp01(time / clip->Duration), methodName}};
}

} // namespace MyScript
