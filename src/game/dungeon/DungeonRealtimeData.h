#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Timer.h"
#include "game/core/events/FlowEvents.h"
#include "game/dungeon/RunEndPanel.h"
#include "game/stats/Statistics.h"

namespace MyScript {

class ImageTextReference;
class StatContainerReference;

/// The run's scoreboard: its statistics, which it passes on to the lifetime ones, the bonus from the hero's own skill,
/// and the revives and rewards at its end. The three concerns each have a source file of their own.
class DungeonRealtimeData final : public Engine::Singleton<DungeonRealtimeData> {
public:
    using DungeonCompleteState = MyScript::DungeonCompleteState;

    /// The lifetime statistics call this from their own set-up, once their table is ready.
    static void ReferenceInitialization();

    static float GetValue(StatisticType type) { return Instance()._realtimeData.At(type).Value(); }

    /// The one way to change a statistic. The run and the lifetime value each take it by their own rule.
    static void ModifyValue(StatisticType type, float value);

    /// The share by which enemies and traps have grown with the rooms cleared on this floor. Bosses do not.
    static float GetRoomClearedStatsIncrement(EnemyClassType classType);

    /// The percentage that a hero's own skill adds to its weapons' damage. The Witch counts stacks instead.
    static float HeroWeaponDamage(CharacterType hero) { return Instance()._heroWeaponDamage.ValueOr(hero); }
    static void SetHeroWeaponDamage(CharacterType hero, float percent);
    static int WitchDamageCounter() { return Instance()._witchDamageCounter; }

    /// Adds what the Witch's lasting levels give to her stacks' duration (index 0) or strength (index 1).
    static float HandleWitchProgression(float value, int index);

    static DungeonCompleteState CompleteState() { return Instance()._completeState; }
    static int PlayerReviveTimes() { return Instance()._playerReviveTimes; }

    /// Each hero's row in the stats panel, which the stats manager makes.
    FlatMap<CharacterType, Ref<StatContainerReference>> HeroStatRows;

    /// Each hero's row on the HUD, which the hero selection makes under the container.
    FlatMap<CharacterType, Ref<ImageTextReference>> CharacterSpecialSkillInfoReference;
    Ref<Node> CharacterSpecialSkillInfoContent;

    RunEndPanel Panel;

private:
    void OnEnable() override;

    void ListenForStatistics();
    void ResetStatistics();
    void ResetData();
    void GrantProgression(int experience, int levels);
    void CountGold(const CurrencyAmounts& rewards);
    void FeedGoldGiver();
    Engine::Routine CountSeconds();

    void ListenForHeroSkills();
    void ResetHeroSkills();
    void ShowSkillValue(CharacterType hero, const std::string& value);
    void ShowStatRow(const Player& player);
    void ShowSkillRow();
    void CountLyraWeapons(const std::vector<std::shared_ptr<InventoryItem>>& equippedItems);
    void AddWitchStacks(int quantity);
    void SetWitchDamageCounter(int counter);

    void ListenForRunEnd();
    void BindButtons();
    void SetCompleteState(DungeonCompleteState state);
    void GrantRevives(const Player& player);
    void HandleReviveProgression();
    bool HasFreeRevive() const;
    void UpdateReviveText();
    void UpdateRecapText(bool x2Rewards);
    void OnReviveButtonClick();
    void OnX2RewardsButtonClick();
    void OnOfferDone(const Events::AdManagerOnAdDone& offer);
    void DoubleRewards();

    FlatMap<StatisticType, Statistics::ValueStat> _realtimeData;
    int _clearedRoomCount = 0;
    int _powerupGoldGiverTakeDown = 0;
    int _characterProgressionExperience = 0;
    int _characterProgressionLevel = 0;
    Engine::RoutineHandle _timeCounter;

    FlatMap<CharacterType, float> _heroWeaponDamage;
    int _witchDamageCounter = 0;
    Engine::Timer _witchDamageTimer;

    DungeonCompleteState _completeState = DungeonCompleteState::None;
    int _playerReviveTimes = 0;
    bool _isReceivedAdRevive = false;
    bool _isReceivedX2RewardAd = false;
};

} // namespace MyScript
