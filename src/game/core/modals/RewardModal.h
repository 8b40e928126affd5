/*
 * A modal whose Build creates two containers that UpdateModal then refills through the two
 * setters.
 */
#pragma once

#include "game/config/RewardTables.h"
#include "game/core/modals/Modal.h"

namespace MyScript {

/// Lists currencies and items. It only shows them.
class RewardModal final : public Modal {
public:
    using Currencies = FlatMap<CurrencyType, int>;

    static void Build(Node& root);

    void UpdateModal(std::string_view titleText, const Currencies& currencyRewardsStats,
                     const ItemRewardsStats& itemRewardsStats, bool isTextLocalize, bool shouldQuickClose);
    void SetCurrencyRewards(const Currencies& currencyRewardsStats);
    void SetItemRewards(const ItemRewardsStats& itemRewardsStats);

    // Both are set by Build, and the setters dereference them unchecked, so neither setter may run
    // before it.
    Ref<Node> CurrencyContainerObj;
    Ref<Node> ItemContainerObj;
};

} // namespace MyScript
