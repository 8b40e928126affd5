/*
 * Reads the fields that items have in common and looks up an item's translated name.
 * `ItemEnumName` supplies both the icon's path and the translation term, so a wrong or unset key
 * shows up in both.
 */
#include "game/config/items/ItemBaseStatsSo.h"

#include "engine/storage/Config.h"
#include "engine/text/Localization.h"

namespace MyScript {

std::string ItemBaseStatsSo::Name() const {
    return Engine::Localization::Translate(NameTerm());
}

std::string ItemBaseStatsSo::NameTerm() const {
    return fmt::format("Item/Name/{}", ItemEnumName);
}

void ItemBaseStatsSo::Read(Engine::ConfigReader& in) {
    IconSprite = Sprite(fmt::format("items/{}", ItemEnumName));
    in.Required("RarityType", RarityType);
    in.Required("Weight", Weight);
    in.Required("Cost", Cost);
    in.Required("Types", Types);
    in.Optional("ExperienceStatsSo", ExperienceStatsSo);
    // Each table is read under its role's own name, such as "BuffStats", so renaming an
    // `ItemStatList` value changes the key that files must use.
    ForEachStatList([&](ItemStatList list, auto& stats) { in.Optional(Engine::NameOf(list), stats); }, *this);

    in.Check(Weight >= 0, "Weight", "must not be negative");
    in.Check(Cost >= 0, "Cost", "must not be negative");

    // Its first level-up would take an item that was found at a higher level down to level 2.
    in.Check(!HasLevelUpProgression() || Is(ItemType::Special) || Is(ItemType::Unique), "ExperienceStatsSo",
             "is only for items that are never drawn at random");
}

} // namespace MyScript
