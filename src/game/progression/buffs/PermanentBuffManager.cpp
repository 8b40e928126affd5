/*
 * Keeps a level for every configured buff, resets them all for a fee, and carries them to and from
 * the save. Generic visitors walk the three families, and the type of the stat picks the matching
 * map or list of rows. When the player's stats are initialised, all values are pushed into the
 * buff registry. Costs and refunds are worked out from the levels, so they must be read before the
 * levels change.
 */
#include "game/progression/buffs/PermanentBuffManager.h"

#include "engine/storage/Config.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveSystem.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {
namespace {

// The second argument serves only to choose the overload, so that one generic lambda can fill all
// three lists.
auto& RowsOf(PermanentBuffData& data, WeaponStatType) {
    return data.WeaponStats;
}
auto& RowsOf(PermanentBuffData& data, CharacterStatType) {
    return data.CharacterStats;
}
auto& RowsOf(PermanentBuffData& data, OtherBuffStatType) {
    return data.OtherStats;
}

void Pay(int cost, CurrencySourceType source) {
    Purchase::Pay(PermanentBuffManager::GetUpgradeCurrency(), cost, source);
}

} // namespace

PermanentBuffManager::PermanentBuffManager()
    : StatsSo(Engine::LoadConfig<PermanentStatsSo>("config/progression/permanent-buffs.json")) {
    // Each configured buff gets its entry here, and SetStatLevel ignores a stat without one. The
    // calls go through Instance(), which must already give this object while its constructor runs.
    EachBuff([]<class StatType>(StatType type) { Levels<StatType>()[type] = 0; });
}

void PermanentBuffManager::OnCreate() {
    // Held until the method ends, so that it spans the call below.
    const GameManager::SetUpScope setUp;
    SaveSystem::Own<PermanentBuffData>(*this);
}

void PermanentBuffManager::OnEnable() {
    Listen<Events::PlayerOnStatsInitialized>([] {
        EachBuff(
            []<class StatType>(StatType type) { BuffRegistry<StatType>::UpdatePermanentCache(type, GetValue(type)); });
    });
}

/// In doubles, which are exact for every sum that fits the result and cannot overflow on any other.
int PermanentBuffManager::SumOfPrices(const BaseBuffStat& buff, int levelA, int levelB) {
    const double from = levelA;
    const double to = levelB;
    // Prices rise by a fixed step, so this sums an arithmetic series, from levelA up to but not
    // including levelB. A base of 100 and a step of 50 from 0 to 3 give (50 * 2 + 200) * 3 / 2 =
    // 450, which is 100 + 150 + 200.
    return Engine::FloorToInt((buff.CostIncrement * (from + to - 1.0) + 2.0 * buff.BaseCost) * (to - from) / 2.0);
}

void PermanentBuffManager::PayForUpgrade(int cost) {
    Pay(cost, CurrencySourceType::PermanentBuffUpgrade);
    // The caller has raised the level by now, so this save holds it.
    SaveSystem::Save<PermanentBuffData>();
}

int PermanentBuffManager::GetResetStatsCost() {
    double levels = 0.0;
    EachBuff([&](auto type) { levels += GetLevel(type); });
    return Engine::TruncateToInt(levels * Instance().StatsSo.ResetStatsCostPerLevel);
}

int PermanentBuffManager::GetResetStatsRefund() {
    std::int64_t refund = 0;
    // A negative level counts as none. The sum is kept in 64 bits and cut to the int range only at
    // the end.
    EachBuff([&](auto type) { refund += GetTotalUpgradeCost(type, 0, std::max(GetLevel(type), 0)); });
    return Engine::SaturateToInt(refund);
}

ErrorType PermanentBuffManager::CanResetStats() {
    // The player must cover the fee from what is held now; the refund does not count towards it.
    const ErrorType fee = Purchase::CanPay(GetUpgradeCurrency(), GetResetStatsCost());
    if (fee != ErrorType::None) return fee;
    return GetResetStatsRefund() > 0 ? ErrorType::None : ErrorType::ResetPermanentBuff;
}

void PermanentBuffManager::OnResetStatsButtonClick() {
    if (Purchase::Refuse(CanResetStats())) return;
    // Fee and refund both come from the present levels, so the levels are cleared only after both
    // are booked. The other way round, each would be 0.
    Pay(GetResetStatsCost(), CurrencySourceType::ResetPermanentBuffStats);
    CurrencyManager::AddCurrency(GetUpgradeCurrency(), static_cast<float>(GetResetStatsRefund()),
                                 CurrencySourceType::RefundPermanentBuffStats);
    EachBuff([](auto type) { SetStatLevel(type, 0); });
    SaveSystem::Save<PermanentBuffData>();
}

ErrorType PermanentBuffManager::ValidatePermanentBuffSelection() {
    // The check itself announces the selection, and it never refuses.
    Events::PermanentBuffOnSelected::Trigger();
    return ErrorType::None;
}

PermanentBuffData PermanentBuffManager::GetSaveData() {
    PermanentBuffData data;
    EachBuff([&](auto type) { RowsOf(data, type).push_back({type, GetLevel(type)}); });
    return data;
}

PermanentBuffData PermanentBuffManager::GetDefaultSaveData() {
    PermanentBuffData data;
    EachBuff([&](auto type) { RowsOf(data, type).push_back({type, 0}); });
    return data;
}

void PermanentBuffManager::SetSaveData(const PermanentBuffData& data) {
    // A buff that is missing from the data keeps its present level.
    for (const auto& [type, level] : data.WeaponStats) SetStatLevel(type, level);
    for (const auto& [type, level] : data.OtherStats) SetStatLevel(type, level);
    for (const auto& [type, level] : data.CharacterStats) SetStatLevel(type, level);
}

} // namespace MyScript
