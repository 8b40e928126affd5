#pragma once

#include <span>

#include "engine/base/Color.h"
#include "engine/physics/Physics.h"
#include "game/core/Layers.h"

namespace Engine {
class AnimationClip;
class Animator;
class Button;
class Text;
} // namespace Engine

namespace MyScript {

/// The colours that mean something, wherever they are shown.
struct MeaningColors {
    FlatMap<RarityType, Engine::Color> Rarity;
    Engine::Color PositiveColor, NegativeColor, NormalColor;
    Engine::Color NormalDamageTextColor, TrueDamageTextColor, HealDamageTextColor, ExperienceDamageTextColor;
    Engine::Color BronzeDamageTextColor, SilverDamageTextColor, GoldDamageTextColor;

    void Read(Engine::ConfigReader& in);
};

/// The look-ups that every area shares: targets, layers, colours, the armour curve and the current hero.
class GetManager final : public Engine::Singleton<GetManager> {
public:
    enum class TextColor { Normal = 0, Positive = 5, Negative = 10 };
    using Nodes = std::span<const Ref<Node>>;

    GetManager();

    /// The hero last spawned, which stays while it is pooled. Null before the first.
    static class Player* Player() { return Instance()._player; }
    static Node& GetEffectContainer() { return *Instance()._effectContainer; }

    // Targets. Only what is damageable, alive and targetable counts, and the first of two equally good ones wins.

    static Node* GetTarget(Vec2 position, float radius, TargetType targetType, Nodes ignoreTargets, bool sightCheck,
                           bool getFurthest);
    static Node* GetTarget(Vec2 position, Nodes predefinedTargets, Nodes ignoreTargets, float minDistance,
                           float maxDistance, bool sightCheck, bool getFurthest);
    static std::vector<Ref<Node>> GetAllTargets(Vec2 position, float radius, TargetType targetType,
                                                Nodes ignoreTargets);
    static bool CanGetTarget(Vec2 position, const Node& target, bool sightCheck, float distanceToTarget,
                             float minDistance, float maxDistance);
    static bool IsObstructed(Vec2 origin, Vec2 targetPosition, float distance);

    static Symbol GetTargetTag(TargetType targetType);
    static Engine::LayerMask GetTargetLayerMask(TargetType targetType);

    /// The number of the layer for a shot that is aimed at this kind of target.
    static int GetProjectileLayerMask(TargetType targetType);

    /// Finds the bodies of such targets, and none of their triggers.
    static Engine::ContactFilter TargetContactFilters(TargetType targetType);

    // Colours. The texts are rich-text openers, to be closed with "</color>".

    static const MeaningColors& Colors() { return Instance()._colors; }
    static Engine::Color RarityColor(RarityType rarity) { return Colors().Rarity.At(rarity); }
    /// Items and powerups share the names of the rarities.
    static std::string RarityTerm(RarityType rarity);
    static Engine::Color GetColor(StatColorType type);
    static std::string GetTextColor(TextColor color);
    static std::string GetTextColor(StatColorType type);

    /// Says whether `inputValue` is better or worse than `compareValue`, or than 0.
    static std::string GetTextComparisonColor(float compareValue, float inputValue,
                                              StatColorType type = StatColorType::Positive);
    static std::string GetTextComparisonColor(float inputValue, StatColorType type = StatColorType::Positive);

    /// A full button is off, and its text, if one is given, says "Max" without the icon of a price.
    static void SetButtonVisual(ButtonStateType state, Engine::Button& button, Engine::Text* text);

    /// Above `Mythical` comes `Common` again.
    static RarityType GetHigherRarity(RarityType rarity);
    static RarityType GetLowerRarity(RarityType rarity);

    /// The share of a hit that armour removes: 0.5 is half.
    static float GetArmorDamageReductionPercentage(float armor);
    static float GetArmorDamageReductionPercentage(float armor, float armorMultiplier);

    // Clips are named "<Kind>_<Clip>", and found by the second half.

    static Engine::AnimationClip* GetAnimationClip(Engine::Animator& animator, std::string_view clipName);

    /// Renames a clip's events in time order. Unless it has exactly that many, changes nothing and returns false.
    static bool UpdateAnimationEvent(Engine::Animator& animator, std::string_view clipName,
                                     std::span<const Symbol> methodNames);

    /// Replaces all of a clip's events with one, `time` seconds in.
    static void AddAnimationEvent(Engine::Animator& animator, std::string_view clipName, float time, Symbol methodName);

private:
    void OnCreate() override;
    void OnEnable() override;

    std::span<Engine::Collider* const> Overlap(Vec2 position, float radius, TargetType targetType);

    MeaningColors _colors;
    Ref<class Player> _player;
    Ref<Node> _effectContainer;
    std::vector<Engine::Collider*> _overlaps;
};

} // namespace MyScript
