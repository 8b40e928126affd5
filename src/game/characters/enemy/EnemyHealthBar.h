#pragma once

#include "engine/actors/HealthBar.h"
#include "game/config/Forward.h"

namespace MyScript {

/// Shows only in the dungeon and while the setting is on. A boss has the HUD's bar instead.
class EnemyHealthBar final : public Engine::HealthBar {
public:
    void UpdateBar(float current, float min, float max, bool show) override;
    void ShowBar(bool state) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    bool IsWanted() const;

    Enemy* _enemy = nullptr;
};

} // namespace MyScript
