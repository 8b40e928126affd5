#pragma once

#include "game/config/enemies/EnemyStatsSO.h"

namespace MyScript {

class BeamScript;
class CastingCircle;
class CastingLine;
class ChargeScript;

/// The catalogue of enemy kinds, the enemies that are out of the pool, and the templates that their abilities share.
class EnemyManager final : public Engine::Singleton<EnemyManager> {
public:
    EnemyManager();

    /// Every kind has an entry, from the manager's construction on.
    static const EnemyStatsSO& GetEnemyStatsSo(EnemyNameType name) { return Instance().EnemyStatsSos.At(name); }

    /// The kinds that the floors list, in the floors' order.
    static const FlatMap<EnemyNameType, const EnemyStatsSO*>& EnemyNameStatsSos() { return Instance()._catalogue; }

    /// Oldest first, corpses included. Copy it before a walk that may spawn or pool one.
    static const std::vector<Ref<Enemy>>& ActiveEnemies() { return Instance()._activeEnemies; }

    FlatMap<EnemyNameType, EnemyStatsSO> EnemyStatsSos;

    Engine::Prefab<CastingCircle> CastingCirclePrefab;
    Engine::Prefab<CastingLine> CastingLinePrefab;
    Engine::Prefab<BeamScript> BeamScriptPrefab;
    Engine::Prefab<ChargeScript> ChargePrefab;

private:
    void OnCreate() override;
    void OnEnable() override;

    void DespawnAll();

    FlatMap<EnemyNameType, const EnemyStatsSO*> _catalogue;
    std::vector<Ref<Enemy>> _activeEnemies;
};

} // namespace MyScript
