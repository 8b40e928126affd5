#pragma once

#include "engine/scene/Component.h"
#include "game/config/enemies/EnemyAbilityStatsSo.h"
#include "game/core/Interfaces.h"

namespace MyScript {

class EnemyAbility;

/// Builds an enemy's abilities at every spawn, runs their cooldowns, and starts the first usable one when the brain
/// asks. Death lets the `UseOnDeath` ones act; a return to the pool ends everything without that.
/// A configuration must outlive the abilities made from it.
class EnemyAbilityManager final : public Engine::Component, public IAbility {
public:
    /// The one ability that is in use.
    struct UsingAbilityStats {
        bool IsUsing = false;
        std::string AbilityID;
        EnemyAbilityType AbilityType = EnemyAbilityType::None;
        const EnemyAbilityStatsSo* AbilityStatsSo = nullptr;

        void SetUsingAbility(const std::string& abilityID, const EnemyAbilityStatsSo& statsSo) {
            *this = {true, abilityID, statsSo.Type, &statsSo};
        }
        void SetNotUsingAbility() { *this = {}; }
    };

    EnemyAbilityManager();
    ~EnemyAbilityManager() override;

    /// Replaces every ability.
    void Initialization(const std::vector<std::shared_ptr<const EnemyAbilityStatsSo>>& statsSos);

    /// Adds one, after the others.
    void Initialization(const EnemyAbilityStatsSo& statsSo);

    bool CanUseAbility() override;
    void UseAbility() override;
    void Update() override;

    std::vector<std::unique_ptr<EnemyAbility>> Abilities;
    UsingAbilityStats UsingAbility;

private:
    void OnCreate() override;
    void OnDisable() override;

    std::unique_ptr<EnemyAbility> CreateAbility(const EnemyAbilityStatsSo& statsSo);
    EnemyAbility* FirstUsable() const;
    void DropAbilities(void (EnemyAbility::*lastAct)());

    Enemy* _enemy = nullptr;

    /// An ability's own blow can end the enemy's life, so a dropped one is only freed by the next tick.
    std::vector<std::unique_ptr<EnemyAbility>> _dropped;
};

} // namespace MyScript
