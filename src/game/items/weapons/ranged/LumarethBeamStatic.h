#pragma once

#include "game/items/weapons/WeaponStrike.h"

namespace Engine {
class LineRenderer;
class SegmentCollider;
} // namespace Engine

namespace MyScript {

/// The damaging part of a beam, which hits each enemy as it enters.
class BeamCollider final : public Engine::Component {
public:
    WeaponStrike Strike;
    /// Of the weapon's plain damage: no favour counts for a beam.
    float BeamDamagePercentage = 100.0f;

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    static void HandlePowerupGreaterBeamBook(const DamageStats& hit, const Victim& victim);
};

/// A hero's beam. It lies along its up axis as far as the first wall, stays where it was fired, and soon goes.
class LumarethBeamStatic final : public Engine::Component {
public:
    static constexpr float Lifetime = 0.4f;

    static void Build(Node& node);

    void UpdateStats(const WeaponStrike& strike, float beamLength, float beamWidth, float damagePercentage);

private:
    void OnEnable() override;
    void Update() override;
    void Pulse() const;

    Engine::LineRenderer* _line = nullptr;
    Engine::LineRenderer* _core = nullptr;
    Node* _beamStart = nullptr;
    Node* _beamEnd = nullptr;
    Engine::SegmentCollider* _edgeCollider = nullptr;
    BeamCollider* _beamCollider = nullptr;

    float _originalWidth = 0.0f;
    float _age = 0.0f;
};

} // namespace MyScript
