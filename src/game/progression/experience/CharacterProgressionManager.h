#pragma once

#include <map>
#include <span>

#include "engine/scene/Component.h"
#include "game/config/progression/CharacterProgressionStatsSo.h"
#include "game/core/BaseExperience.h"

namespace MyScript {

struct CharacterExperienceData;

/// Each hero's lasting level, and what its levels bring into a run. `ProgressionScreen` shows them.
class CharacterProgressionManager final : public Engine::Singleton<CharacterProgressionManager> {
public:
    using Rows = std::span<const CharacterProgressionLevelData>;

    /// Only the total is saved: the level and the rest follow from it.
    class CharacterExperience final : public BaseExperience {
    public:
        using BaseExperience::BaseExperience;

        void Restore(int totalExperience);

    private:
        void OnTotalExperienceSet() override;
        void OnCurrentExperienceSet() override;
    };

    /// What the levels above the last row add up to.
    struct OverMaximumBonus {
        float Damage;
        float MaximumHealth;
    };

    CharacterProgressionManager();

    static CharacterExperience& CharactersExperience(CharacterType hero) { return Instance()._experience.at(hero); }
    static int GetCharacterLevel(CharacterType hero) { return CharactersExperience(hero).CurrentLevel(); }
    static int GetCharacterCurrentLevelExperience(CharacterType hero);
    static int GetCharacterNextLevelExperience(CharacterType hero);

    /// All of a hero's rows, and those of the levels that it has reached.
    static Rows CharacterLevelData(CharacterType hero) { return Instance().StatsSo.Heroes.At(hero).Levels; }
    static Rows GetReachedLevels(CharacterType hero);
    static OverMaximumBonus GetOverMaximumBonus(CharacterType hero);

    /// One value of one of a hero's own effects, summed over those of the milestones that it has reached.
    /// It need not be the selected hero.
    static float SumMilestones(CharacterType hero, CharacterProgressionCustomType effect,
                               std::initializer_list<int> milestones, std::size_t index = 0);

    template <class StatType>
    static float GetDefaultValue(StatType type) {
        return Instance().StatsSo.BaseData.Of(type).At(type);
    }

    static std::string GetCustomValueTermText(CharacterProgressionCustomType type);
    static std::string GetCustomValueTranslationText(CharacterProgressionCustomType type);

    /// Rewards the selected hero. Levels that are given outright are not saved.
    static void ModifyValues(int experience, int level);

    /// Writes one row into the registries.
    static void SetCharacterBuff(int level, const CharacterProgressionLevelData& row);

    static CharacterExperienceData GetSaveData();
    static void SetSaveData(const CharacterExperienceData& data);

    CharacterProgressionStatsSo StatsSo;

    /// Some hero has gained experience.
    Engine::Signal<> OnExperienceChanged;

private:
    void OnCreate() override;
    void OnEnable() override;

    std::map<CharacterType, CharacterExperience> _experience;
};

} // namespace MyScript
