#pragma once

#include "game/stats/damage/FloatingText.h"

namespace MyScript {

/// Answers the `DamageTextCreate…` events with floating numbers, and a level-up with a banner over the hero.
/// The numbers are a fixed ring that is made once, so a hail of hits has a bounded cost and allocates nothing.
class DamageTextManager final : public Engine::Singleton<DamageTextManager> {
public:
    DamageTextManager();

    void CreateDamageText(const DamageStats& damageStats, Vec2 position);
    void CreateHealText(float amount, Vec2 position, bool isCritical);
    void CreateCurrencyText(CurrencyType currencyType, float amount, Vec2 position, bool isCritical);
    void CreateExperienceText(int amount, Vec2 position, bool isCritical);
    void CreateLevelUpText();

    CombatTextSo StatsSo;

private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowNumber(Vec2 position, std::string text, Engine::Color color, bool isCritical, Sprite icon = {});
    FloatingText& TakeOldest();
    void HideAll();

    std::vector<FloatingText*> _ring;
    std::size_t _oldest = 0;
    FloatingText* _banner = nullptr;
};

} // namespace MyScript
