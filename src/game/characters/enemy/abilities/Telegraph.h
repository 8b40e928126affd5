#pragma once

#include "engine/base/Color.h"
#include "game/characters/enemy/abilities/EnemyHazard.h"

namespace MyScript {

/// A warning on the ground. It fills, calls back once when it is full, and fades away. A killed one never calls back.
class Telegraph : public EnemyHazard {
public:
    void Kill() override;
    bool IsDead() const { return _isDead; }

protected:
    static constexpr Engine::Color Edge = Engine::Color::Hex(0xff6b5e);
    static constexpr float EdgeWidth = 0.07f;

    /// Over the shadows and scorch marks.
    static constexpr int SortingOrder = 10;

    /// With a time of 0 or less it is full in its first frame.
    void StartFilling(float seconds, std::function<void()> onCompleted);

private:
    void Update() override;

    virtual void Show(float fill, float opacity) = 0;

    float _castingTime = 0.0f;
    float _castingTimeCounter = 0.0f;
    float _opacity = 0.0f;
    bool _isDead = false;
    std::function<void()> _onCompleted;
};

} // namespace MyScript
