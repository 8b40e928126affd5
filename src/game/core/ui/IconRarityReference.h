#pragma once

#include "game/core/ui/Holder.h"

namespace MyScript {

/// An item's or a powerup's picture in a frame that tells its rarity, by colour and by a row of pips.
class IconRarityReference final : public Engine::Component, public Holder {
public:
    static IconRarityReference& Build(Node& parent, Engine::Ui::Name name, float size = 64.0f,
                                      const Engine::Layout& layout = {});

    void UpdateUI(const ItemBaseStatsSo& itemStatsSo);
    void UpdateUI(PowerupType type);
    void UpdateUI(Sprite icon, RarityType rarity, bool isSpecial = false, bool isUnique = false);

    Ref<Engine::Image> IconImage;
    Ref<Engine::Image> RarityImage;
    Ref<Node> SpecialIconObj;
    Ref<Node> UniqueIconObj;

private:
    std::vector<Ref<Engine::Image>> _pips;
};

} // namespace MyScript
