/*
 * Answers combat events with short texts floating in the world. Each handler picks a string, a
 * colour and a height, and ShowNumber turns them into a style for the text that was handed out
 * longest ago. The texts are built once in OnCreate and then reused in a circle, so a new number
 * may cut short one that is still on screen. The level-up banner stands outside that circle, and
 * resetting the game hides both.
 */
#include "game/stats/damage/DamageTextManager.h"

#include "engine/storage/Config.h"
#include "engine/text/Localization.h"
#include "game/characters/player/Player.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/core/KorvUtils.h"
#include "game/core/services/SoundManager.h"
#include "game/stats/damage/DamageStats.h"

namespace MyScript {
namespace {

// Each kind starts at its own height, so that those of one kill do not cover each other.
constexpr Vec2 DamageOffset{0.0f, 0.5f};
constexpr Vec2 HealOffset{0.0f, 1.0f};
constexpr Vec2 CurrencyOffset{0.0f, 1.5f};
constexpr Vec2 ExperienceOffset{0.0f, 2.0f};
constexpr Vec2 LevelUpOffset{0.0f, 3.0f};

const Sprite BronzeIcon{"currency/Bronze"}, GoldIcon{"currency/Gold"}, ExperienceIcon{"currency/Experience"};

} // namespace

// Loaded during construction, so that MostTexts is known by the time OnCreate sizes the ring.
DamageTextManager::DamageTextManager() : StatsSo(Engine::LoadConfig<CombatTextSo>("config/stats/combat-text.json")) {}

void DamageTextManager::OnCreate() {
    Node& texts = GetNode().AddChild("CombatText");
    // MostTexts must be at least 1, because TakeOldest takes a remainder by the size of the ring.
    for (int i = 0; i < StatsSo.MostTexts; ++i) _ring.push_back(&FloatingText::Build(texts));
    // Kept out of the ring, so that no flurry of numbers can overwrite it.
    _banner = &FloatingText::Build(texts);
}

void DamageTextManager::OnEnable() {
    using namespace Events;
    Listen<DamageTextCreateDamageText>(
        [this](const auto& event) { CreateDamageText(event.DamageStats, event.Position); });
    Listen<DamageTextCreateHealText>(
        [this](const auto& event) { CreateHealText(event.HealAmount, event.Position, event.IsCritical); });
    Listen<DamageTextCreateCurrencyText>([this](const auto& event) {
        CreateCurrencyText(event.CurrencyType, event.Amount, event.Position, event.IsCritical);
    });
    Listen<DamageTextCreateExperienceText>(
        [this](const auto& event) { CreateExperienceText(event.Amount, event.Position, event.IsCritical); });
    Listen<PlayerExperienceOnLevelUp>([this] { CreateLevelUpText(); });
    Listen<GameManagerResetGame>([this] { HideAll(); });
}

void DamageTextManager::CreateDamageText(const DamageStats& damageStats, Vec2 position) {
    position += DamageOffset;
    // A blocked hit shows a translated word in a style of its own, so neither the critical size
    // nor a damage colour reaches it.
    if (damageStats.ValueType == DamageValueType::Blocked) {
        TakeOldest().Show(StatsSo.BlockDamageNumber, position, Engine::Localization::Translate("Combat Text/Blocked"));
        return;
    }

    // A critical hit stands out by its size and its "!", and keeps the colour of its kind of damage.
    const MeaningColors& colors = GetManager::Colors();
    const bool isTrue = damageStats.ValueType == DamageValueType::TrueDamage;
    ShowNumber(position, KorvUtils::NumToStr(damageStats.FinalDamage),
               isTrue ? colors.TrueDamageTextColor : colors.NormalDamageTextColor, damageStats.IsCritical);
}

void DamageTextManager::CreateHealText(float amount, Vec2 position, bool isCritical) {
    // An amount equal to the threshold stays silent too, and a silent heal takes no text from the
    // ring.
    if (amount <= StatsSo.HealThreshold) return;
    ShowNumber(position + HealOffset, "+" + KorvUtils::NumToStr(amount), GetManager::Colors().HealDamageTextColor,
               isCritical);
}

void DamageTextManager::CreateCurrencyText(CurrencyType currencyType, float amount, Vec2 position, bool isCritical) {
    // Kinds other than the two below keep the colour of the normal style.
    Engine::Color color = StatsSo.NormalDamageNumber.Color;
    if (currencyType == CurrencyType::Bronze) color = GetManager::Colors().BronzeDamageTextColor;
    if (currencyType == CurrencyType::Gold) color = GetManager::Colors().GoldDamageTextColor;

    // Rounded down, so that the text does not promise more than was given: 12.9 shows as "+12".
    ShowNumber(position + CurrencyOffset, fmt::format("+{}", Engine::FloorToInt(amount)), color, isCritical,
               currencyType == CurrencyType::Gold ? GoldIcon : BronzeIcon);
    SoundManager::PlaySound(SoundType::CoinPickup);
}

void DamageTextManager::CreateExperienceText(int amount, Vec2 position, bool isCritical) {
    ShowNumber(position + ExperienceOffset, fmt::format("+{}", amount), GetManager::Colors().ExperienceDamageTextColor,
               isCritical, ExperienceIcon);
}

void DamageTextManager::CreateLevelUpText() {
    // Without a hero there is no banner. The position is read once, so the banner stays where the
    // level was gained, and a second level-up restarts it.
    if (const Player* hero = GetManager::Player()) {
        _banner->Show(StatsSo.LevelUpDamageNumber, hero->GetPosition() + LevelUpOffset,
                      Engine::Localization::Translate("Combat Text/Level Up"));
    }
}

void DamageTextManager::ShowNumber(Vec2 position, std::string text, Engine::Color color, bool isCritical, Sprite icon) {
    // A copy, because colour and size differ from text to text while the loaded style must stay as
    // it is. Lifetime, drift and fade are thus the same for damage, heals, currency and
    // experience.
    FloatingTextStyle style = StatsSo.NormalDamageNumber;
    style.Color = color;
    style.Size = isCritical ? StatsSo.CriticalTextSize : StatsSo.NormalTextSize;
    if (isCritical) text += '!';
    TakeOldest().Show(style, position, text, icon);
}

FloatingText& DamageTextManager::TakeOldest() {
    // The exchange yields the current index and stores the next: a ring of 3 hands out 0, 1, 2, 0.
    // Nothing checks whether the text is still visible, since Show starts it afresh.
    return *_ring[std::exchange(_oldest, (_oldest + 1) % _ring.size())];
}

void DamageTextManager::HideAll() {
    // The index stays where it is. With every text hidden, the ring can go on from any slot.
    for (FloatingText* text : _ring) text->Hide();
    _banner->Hide();
}

} // namespace MyScript
