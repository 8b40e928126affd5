#pragma once

#include "game/core/events/FlowEvents.h"

namespace MyScript {

/// Rewarded offers: a revive, or doubled rewards. There are no advertisements, so each is granted at once.
struct AdManager {
    using RewardVideoAdType = MyScript::RewardVideoAdType;

    static void ShowRewardedAd(RewardVideoAdType type) { Events::AdManagerOnAdDone::Trigger(type, true); }
};

} // namespace MyScript
