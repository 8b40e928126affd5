/*
 * Checks the rules of owning and equipping items, and what equipped items do to health, weapon
 * values and experience. Most tests start from an `ItemRun`, whose hero has nothing equipped, and
 * add items with `Carry` or `Wear`, which differ only in the source they pass to
 * `Inventory::AddItem`. Results are read from the static `Inventory` and `InventoryStats`, from
 * the item's own stats, or from the error windows on screen. Limits are set inside each test that
 * depends on them, before the items that should meet them are added.
 */
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerHealth.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/core/modals/ModalManager.h"
#include "game/items/ItemRun.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {
namespace {

TEST(Inventory, RefusesAnEquipForTheFirstRuleThatItBreaks) {
    ItemRun run(CharacterType::Knight);
    // The vest takes 8 of these 10 and the ring nothing, which leaves 2. A ring of weight 2 just
    // fits, while a book of weight 3 would make 11.
    InventoryStats::SetCurrentMaxEquippedWeight(10);
    const auto heavy = run.Wear(run.Define(ItemName::IronVest, {ItemType::Armor}, 8));
    const auto& unique = run.Define(ItemName::GarnetRing, {ItemType::Ring, ItemType::Unique});
    const auto light = run.Wear(unique);

    // Several cases break more than one rule, which pins the order. The heavier book also has a
    // forbidden type, yet weight is reported. The worn vest counts again as 8 + 8, so weight comes
    // before "equipped", and the worn unique ring reports "equipped" before "unique".
    const struct {
        Inventory::Item item;
        ErrorType error;
    } cases[] = {
        {nullptr, ErrorType::ItemNotExisted},
        {run.Carry(run.Define(ItemName::SapphireRing, {ItemType::Ring, ItemType::Unique}, 2)), ErrorType::None},
        {run.Carry(run.Define(ItemName::BeamBook, {ItemType::RangeWeapon}, 3)), ErrorType::MaximumWeightReached},
        {run.Carry(run.Define(ItemName::BeamBook, {ItemType::RangeWeapon}, 2)), ErrorType::ItemTypeRestriction},
        {heavy, ErrorType::MaximumWeightReached},
        {light, ErrorType::ItemEquipped},
        {run.Carry(unique), ErrorType::UniqueItem},
    };
    for (const auto& [item, error] : cases) EXPECT_EQ(Inventory::CanEquipItem(item), error);

    // A second vest cannot be put on, but it is not lost: it goes to the end of the bag, and the
    // returned item is that carried one.
    const auto tooHeavy = run.Wear(heavy->Definition());
    EXPECT_TRUE(run.SeesError(ErrorType::MaximumWeightReached));
    EXPECT_EQ(Inventory::InventoryItems().back(), tooHeavy);
    EXPECT_EQ(Inventory::CanUnequipItem(tooHeavy), ErrorType::ItemNotEquipped);
}

TEST(Inventory, CountsEquippedAndCarriedItemsAgainstOneLimit) {
    ItemRun run;
    InventoryStats::Instance().InventoryStatsSo.MaxInventorySlot = 2;
    const auto& ring = run.Define(ItemName::GarnetRing);
    // One worn and one carried ring fill both slots, so the third gets no item back.
    EXPECT_TRUE(run.Wear(ring));
    EXPECT_TRUE(run.Carry(ring));
    EXPECT_FALSE(run.Carry(ring));
    EXPECT_TRUE(run.SeesError(ErrorType::MaximumSlotReached));
    EXPECT_EQ(InventoryStats::CurrentInventorySlot(), 2);
}

TEST(Inventory, AFindThatDoesNotFitIsRefusedInOneWindowPerReason) {
    ItemRun run;
    ItemRun::SetAutoEquip(true);
    InventoryStats::SetCurrentMaxEquippedWeight(0);
    // One reward of fourteen rings causes fourteen refusals for the same reason, which must share
    // a window.
    const ItemRewardsStats rings{std::vector<ItemRewardsStats::Stats>(14, {.Item = ItemName::GarnetRing})};
    const auto openWindows = [] { return ModalManager::Instance().ModalContainerTransform->Children().size(); };

    // Room in the bag, but each ring is too heavy to put on; then no room at all, which is another refusal.
    rings.GetReward(true, ItemSourceType::Chest);
    EXPECT_EQ(Inventory::InventoryItems().size(), 14u);
    EXPECT_EQ(openWindows(), 1u);
    // Setting the limit to the present count makes the bag exactly full, whatever its usual size.
    InventoryStats::Instance().InventoryStatsSo.MaxInventorySlot = InventoryStats::CurrentInventorySlot();
    rings.GetReward(true, ItemSourceType::Chest);
    EXPECT_EQ(openWindows(), 2u);
    EXPECT_TRUE(run.SeesError(ErrorType::MaximumSlotReached));
    EXPECT_TRUE(run.SeesError(ErrorType::MaximumWeightReached));

    // Two taps clear them, the next lands on the game, and a refusal closed is shown again.
    run.Tap("TextModal/CloseButton");
    run.Run(0.3f);
    run.Tap("TextModal/CloseButton");
    run.TapMenu("InventoryButton");
    EXPECT_EQ(openWindows(), 0u);
    // The bag is still full, so no ring gets as far as being too heavy, and only one of the two
    // reasons returns.
    rings.GetReward(true, ItemSourceType::Chest);
    EXPECT_EQ(openWindows(), 1u);
}

TEST(Inventory, AnItemsBonusesCountOnlyWhileItIsEquipped) {
    ItemRun run;
    CharacterStats::UpdateProgressionCache(1, CharacterStatType::MaximumHealth, 0);
    PlayerHealth& health = *GetManager::Player()->PlayerHealth;
    // Health is filled first, so that the later comparisons start from a full bar.
    const float maximum = health.CurrentHealth = health.MaximumHealth;
    auto& tunic = run.Define(ItemName::RedTunic);
    // At level 3 the flat bonus is 10 + 2 * 5 = 20, and the 50 percent modifier raises it to 30.
    // The modifier acts on the item's own bonus and not on the hero's whole maximum.
    tunic.CharacterStats[CharacterStatType::MaximumHealth] = {.Value = 10, .IncrementValue = 5};
    tunic.ModificationCharacterStats[CharacterStatType::MaximumHealth] = {.Value = 50};

    const auto item = run.Carry(tunic, 3);
    EXPECT_EQ(health.MaximumHealth, maximum);
    Inventory::EquipItem(item);
    EXPECT_FLOAT_EQ(health.MaximumHealth, maximum + 30);
    EXPECT_FLOAT_EQ(health.CurrentHealth, maximum + 30) << "a new item's health comes filled";

    Events::DungeonOnIsOutOfCombatChanged::Trigger(true);
    Inventory::UnequipItem(item);
    EXPECT_FLOAT_EQ(health.MaximumHealth, maximum);
    Inventory::EquipItem(item);
    EXPECT_FLOAT_EQ(health.CurrentHealth, maximum) << "putting it on again heals nothing";
}

TEST(Inventory, AWeaponFollowsTheRunsBonusesForAsLongAsItIsOwned) {
    ItemRun run;
    auto& book = run.Define(ItemName::BeamBook, {ItemType::RangeWeapon, ItemType::BeamBook});
    book.WeaponStats = {{WeaponStatType::Damage, {.Value = 100}}, {WeaponStatType::Range, {.Value = 3}}};
    book.WeaponSpecialStats[WeaponSpecialStatType::BeamBookLength] = {.Value = 4};
    const auto item = run.Carry(book);
    // The copy is made before any bonus is added and must still follow them, just as the item in
    // the bag does.
    const ItemStats copy(*item->ItemStats);
    const float damage = copy.GetWeaponStat(WeaponStatType::Damage);

    WeaponBuffStats::Add(WeaponStatType::Damage, 20);
    OtherBuffStats::Add(OtherBuffStatType::BeamBookWeaponDamage, 5);
    OtherBuffStats::Add(OtherBuffStatType::MeleeWeaponDamage, 50);
    WeaponSpecialBuffStats::Add(WeaponSpecialStatType::BeamBookLength, 1);
    // 20 for weapons and 5 for beam books make 25. The melee bonus of 50 must not reach a ranged
    // weapon.
    EXPECT_FLOAT_EQ(copy.GetWeaponStat(WeaponStatType::Damage), damage + 25);
    // The beam's length includes the weapon's range: 4 of its own, 1 from the bonus and 3 of
    // range.
    EXPECT_FLOAT_EQ(copy.GetWeaponSpecialStat(WeaponSpecialStatType::BeamBookLength), 8);

    // `item` still holds the removed item, so it is leaving the inventory that ends the updates,
    // not the object's destruction. A further 20 would otherwise give 45.
    Inventory::RemoveItem(item);
    WeaponBuffStats::Add(WeaponStatType::Damage, 20);
    EXPECT_FLOAT_EQ(copy.GetWeaponStat(WeaponStatType::Damage), damage + 25);
}

TEST(Inventory, OnlyEquippedItemsGainExperienceAndShowABar) {
    ItemRun run;
    auto& ring = run.Define(ItemName::GarnetRing);
    // Each level costs 10 here, also beyond the table's single level. The 25 points below
    // therefore buy two levels, from 1 to 3, and leave 5.
    ring.ExperienceStatsSo = ExperienceStatsSo{.MaxLevel = 1, .MaxLevelExperience = 10};
    ring.CharacterStats[CharacterStatType::Armor] = {.Value = 1, .IncrementValue = 1};
    const auto worn = run.Wear(ring);
    const auto carried = run.Carry(ring);
    const Node& bars = *ItemManager::Instance().ExperiencePanel.ItemExperienceInfoObj;

    Events::EnemyGiveExperienceReward::Trigger(25, 0);
    run.Run(0.5f);
    EXPECT_EQ(worn->ItemStats->Level(), 3);
    EXPECT_EQ(worn->ItemStats->CurrentExperience(), 5);
    // The armour table is rebuilt for the new level: 1 + 2 * 1 = 3.
    EXPECT_EQ(worn->ItemStats->Tables().CharacterStats.At(CharacterStatType::Armor), 3);
    EXPECT_EQ(carried->ItemStats->TotalExperience(), 0);
    EXPECT_TRUE(run.Sees("Garnet Ring - Level up 1 -> 3"));
    EXPECT_TRUE(bars.IsActiveSelf());

    Inventory::UnequipItem(worn);
    // The other ring is still in the bag, but a carried item has no bar.
    EXPECT_FALSE(bars.IsActiveSelf());
}

TEST(Inventory, TheWeightLimitGrowsWithTheRunsLevelAndTheHerosOwn) {
    ItemRun run(CharacterType::Knight);
    InventoryStats::Instance().InventoryStatsSo.WeightStat = {.Value = 20.4f};
    auto& rows = CharacterProgressionManager::Instance().StatsSo.Heroes.At(CharacterType::Knight).Levels;
    // The first number of a row is a flat gain and the second a gain per level of the run. A hero
    // at level 2 gets the first two rows, 5 flat and 3 per level, and the third must not count.
    rows[0].Weight = {5, 1};
    rows[1].Weight = {0, 2};
    rows[2].Weight = {3, 10};
    CharacterProgressionManager::CharactersExperience(CharacterType::Knight).SetCurrentLevel(2);

    Events::PlayerExperienceLevelChanged::Trigger(1, 4);
    // 20.4 + 5 + 3 * 4 = 37.4, which becomes the whole number 37.
    EXPECT_EQ(InventoryStats::CurrentMaxEquippedWeight(), 37);
}

TEST(Inventory, EveryHeroWearsItsStartingItemsAndAResetLeavesNothing) {
    for (const CharacterType hero : Engine::Members<CharacterType>().subspan(1)) {
        SCOPED_TRACE(Engine::NameOf(hero));
        TestGame game;
        game.StartRun(hero);
        // Starting items are worn, and worn items are not part of the carried list.
        EXPECT_THAT(Inventory::InventoryItems(), testing::IsEmpty());
        EXPECT_EQ(Inventory::ClassItem() != nullptr, hero != CharacterType::Lyra);
        // Taken before the reset, since afterwards no equipped item is left to reach the weapon
        // through.
        const Ref<Node> weapon = Inventory::EquippedItems().at(0)->WeaponObject;
        ASSERT_TRUE(weapon && weapon->IsActiveInHierarchy());

        Events::GameManagerResetGame::Trigger();
        EXPECT_EQ(InventoryStats::CurrentInventorySlot(), 0);
        EXPECT_FALSE(Inventory::ClassItem());
        EXPECT_FALSE(weapon->IsActiveInHierarchy());
    }
}

} // namespace
} // namespace MyScript
