#pragma once

#include "game/config/Forward.h"

namespace MyScript {

/// A fixed or random whole amount. In a file it is `{"Amount": 5}` or `{"MinAmount": 2, "MaxAmount": 6}`.
struct RewardAmount {
    bool IsRandom = false;
    int Amount = 0;
    int MinAmount = 0;
    int MaxAmount = 0;

    void Read(Engine::ConfigReader& in);
};

/// In a file, a list of entries that names each currency at most once.
struct CurrencyRewardsStats {
    struct Stats : RewardAmount {
        CurrencyType Type = CurrencyType::Bronze;

        void Read(Engine::ConfigReader& in);
    };

    std::vector<Stats> Rewards;

    /// Rolls, credits and announces the table. The result is empty when nothing was granted.
    CurrencyAmounts GetReward(CurrencySourceType source, bool shouldShowToast, Vec2 position,
                              std::string_view additionalText, bool isLocalizeText, int customValue,
                              float rewardMultiplier, bool isCritical) const;
    void Read(Engine::ConfigReader& in);
};

/// In a file, a list of entries.
struct ItemRewardsStats {
    struct Stats {
        ItemRewardType Type = ItemRewardType::Chosen;
        ItemName Item = ItemName::None;
        bool IsRandomLevel = false;
        int Level = 1;

        void Read(Engine::ConfigReader& in);
    };

    std::vector<Stats> Rewards;

    void GetReward(bool shouldShowToast, ItemSourceType itemSourceType) const;
    void Read(Engine::ConfigReader& in);
};

/// Unlike a currency's, a random amount of experience never reaches its `MaxAmount`.
struct ExperienceRewardsStats {
    RewardAmount Experience;
    RewardAmount Level;

    void GetReward(Vec2 position, float rewardMultiplier, bool isCritical) const;
    void GetProgressionReward(int levels, float rewardMultiplier) const;
    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
