#pragma once

#include "game/core/events/ProgressionEvents.h"
#include "game/progression/powerups/PowerupOfferPanel.h"

namespace MyScript {

class PowerupReference;

/// Every level-up owes the player picks. While any is owed, the game stands still and a few powerups are on offer.
class PowerupOffer final : public Engine::Singleton<PowerupOffer> {
public:
    /// The picks that a level-up owes. The hero's bonus counts once, however many levels it carries.
    static int GetPowerupTimes(const Events::PlayerExperienceOnLevelUp& levelUp);

    // For each offer.
    static int GetPowerupCardQuantity();
    static int GetPowerupReRollTimes();

    int ChoosePowerupTimes() const { return _choosePowerupTimes; }
    int ReRollTimes() const { return _reRollTimes; }

    /// The cards on offer, from left to right.
    const FlatMap<PowerupType, Ref<PowerupReference>>& ActiveReferences() const { return _activeReferences; }

    void OnPowerupButtonClick(PowerupType type);
    void OnReRollButtonClick();

    PowerupOfferPanel Panel;

private:
    using Types = std::vector<PowerupType>;

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    void OnLevelUp(const Events::PlayerExperienceOnLevelUp& levelUp);
    void OfferNextPick();
    static Types Draw(const Types& ignoreTypes);
    void Deal(const Types& types);
    void SetReRollTimes(int times);
    void ClearPowerupReferences();
    void Close();

    int _choosePowerupTimes = 0;
    int _reRollTimes = 0;
    FlatMap<PowerupType, Ref<PowerupReference>> _activeReferences;
};

} // namespace MyScript
