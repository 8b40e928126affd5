/*
 * Loads the heroes from one file into a map keyed by type. `LoadAll` reads every entry through
 * `PlayerStatsSo::Read`, which in turn reads the nested buff records, and then makes sure that no
 * hero is doubled or absent. A hero's name and template are not in the file but derived at the end
 * of its own `Read`.
 */
#include "game/config/characters/PlayerStatsSo.h"

#include "engine/storage/Config.h"
#include "game/characters/player/Player.h"
#include "game/core/KorvUtils.h"

namespace MyScript {

void PlayerStatsSo::BuffStats::Read(Engine::ConfigReader& in) {
    in.Optional("Weapon", BonusWeaponBuffStats);
    in.Optional("Character", BonusCharacterBuffStats);
    in.Optional("Other", BonusOtherBuffStats);
    // Presence alone counts, so even an Armor of 0 is refused.
    in.Check(!BonusCharacterBuffStats.Contains(CharacterStatType::Armor), "Character",
             "must not have Armor, which the base armour would replace");
}

void PlayerStatsSo::StatModificationStats::Read(Engine::ConfigReader& in) {
    in.Optional("Weapon", WeaponStats);
    in.Optional("Character", CharacterStats);
    in.Optional("Other", OtherBuffStats);
}

FlatMap<CharacterType, PlayerStatsSo> PlayerStatsSo::LoadAll() {
    FlatMap<CharacterType, PlayerStatsSo> heroes;
    Engine::ConfigReader::Open("config/characters/heroes.json", [&](Engine::ConfigReader& in) {
        in.EachElement([&](Engine::ConfigReader& entry) {
            PlayerStatsSo hero;
            entry.Into(hero);
            // The type is known only once the entry is read, and the check must precede the
            // assignment, which would overwrite the earlier hero.
            entry.Check(!heroes.Contains(hero.Type), "Type", "is listed twice");
            heroes[hero.Type] = hero;
        });
        // Runs after all elements are in, and reports an absent hero under its own name. `None` is
        // exempt.
        for (const CharacterType type : Engine::Members<CharacterType>())
            in.Check(type == CharacterType::None || heroes.Contains(type), Engine::NameOf(type), "is missing");
    });
    return heroes;
}

void PlayerStatsSo::Read(Engine::ConfigReader& in) {
    constexpr std::size_t MostStartingItems = 5;

    in.Required("Type", Type);
    in.Required("Icon", Icon);
    in.Optional("CantUseItemTypes", CantUseItemTypes);
    in.Required("StartingItems", StartingItems);
    in.Optional("PowerupBaseStats", PowerupBaseStats);
    in.Optional("BuffStat", BuffStat);
    in.Optional("StatModification", StatModification);
    // `Optional` tells whether the key was there, so leaving out `WeightStat` selects the default
    // weight.
    Inventory.UseDefaultWeight = !in.Optional("WeightStat", Inventory.WeightStat);
    in.Optional("FreeRefreshShopCountPerRoom", FreeRefreshShopCountPerRoom);
    in.Optional("ReviveTimes", ReviveTimes);
    in.Optional("HasDash", HasDash);
    // Required even for a hero whose `HasDash` is false.
    in.Required("DashStats", DashStats);
    in.Optional("WitchDamageConversionRate", WitchDamageConversionRate);
    in.Optional("WitchDamageDuration", WitchDamageDuration);
    in.Optional("DwarfDamageConversionRate", DwarfDamageConversionRate);
    in.Optional("KnightDamageConversionRate", KnightDamageConversionRate);
    in.Optional("LyraDamageConversionRate", LyraDamageConversionRate);
    in.Optional("BarbarianDamageConversionRate", BarbarianDamageConversionRate);
    in.Optional("ElfDamageConversionRate", ElfDamageConversionRate);
    in.Check(Type != CharacterType::None, "Type", "must name a hero");
    // Five items pass, a sixth fails.
    in.Check(StartingItems.Rewards.size() <= MostStartingItems, "StartingItems", "has more than the menu can show");

    CharacterName = KorvUtils::ToCamelCase(Engine::NameOf(Type));
    // Must stay last: the template is built from this object, so a field read afterwards would not
    // be set yet.
    HeroTemplate = Player::MakeTemplate(*this);
}

} // namespace MyScript
