#pragma once

#include "game/progression/cards/PowerupCardReference.h"

namespace MyScript {

class CurrencyRewardContainerReference;
class PowerupReference;
class TextLocalizeImageTextButton;

/// The window in which one card is read and levelled up.
class PowerupCardDetail final : public Engine::Singleton<PowerupCardDetail> {
public:
    /// It starts hidden.
    static void Build(Node& parent);

    /// Opens it on a card.
    void Initialization(PowerupType type);

    Ref<PowerupReference> Card;
    CardCopiesBar Copies;
    Ref<CurrencyRewardContainerReference> CurrencyContainerReference;
    Ref<TextLocalizeImageTextButton> LevelUpButtonReference;

private:
    void OnEnable() override;

    void LevelUp();
    void UpdateUI();

    PowerupType _type{};
};

} // namespace MyScript
