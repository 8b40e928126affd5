#pragma once

#include "game/progression/cards/PowerupCardPanel.h"
#include "game/progression/cards/PowerupCards.h"

namespace MyScript {

class PowerupCardReference;

/// Keeps the menu's card step true to `PowerupCards`, and hands its taps on.
class PowerupCardScreen final : public Engine::Singleton<PowerupCardScreen> {
public:
    PowerupCardPanel Panel;
    PowerupCardGetPanel GetPanel;
    FlatMap<PowerupType, Ref<PowerupCardReference>> PowerupCardReferences;

private:
    void OnCreate() override;
    void OnEnable() override;

    void BindButtons();
    void UpdateAll();
    void UpdateCardOrder();
    void UpdateSlots();
    void UpdateCostButtons();

    void ShowHaul(const PowerupCards::Haul& cards);
    Engine::Routine CreateCardGetModal(PowerupCards::Haul cards);

    Engine::RoutineHandle _revealing;
};

} // namespace MyScript
