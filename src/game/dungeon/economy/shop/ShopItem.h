#pragma once

#include "game/config/Forward.h"

namespace MyScript {

class ShopItemUIReference;

/// One row of the merchant's stock.
class ShopItem final : public Engine::Object {
public:
    ShopItem(const struct ItemBaseStatsSo& itemStatsSo, int level, ShopItemUIReference& uiReference);

    int Price() const;

    /// A locked row survives a re-roll.
    bool IsLock() const { return _isLock; }
    void SetLock(bool isLock);

    void SetSelected(bool isSelected);
    void UpdateBuyButton();

    const struct ItemBaseStatsSo& ItemBaseStatsSo;
    const int Level;
    const Ref<ShopItemUIReference> UIReference;

private:
    bool _isLock = false;
};

} // namespace MyScript
