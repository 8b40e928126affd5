/*
 * Checks powerups from the draw to the end of a run, and the cards that are collected in the menu
 * and worn into it. Levels gained in a run owe picks, an offer pauses the game until they are
 * made, and each pick raises a level in PowerupManager. Cards are paid for with diamonds, kept
 * over a restart and granted as powerups when the run starts. Tests that need a certain draw
 * narrow the tables until no other result is possible.
 */
#include "engine/scene/Time.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerHealth.h"
#include "game/core/GetManager.h"
#include "game/core/save/SaveRecords.h"
#include "game/core/ui/UIManager.h"
#include "game/progression/ProgressionGame.h"
#include "game/progression/cards/PowerupCardReference.h"
#include "game/progression/cards/PowerupCardScreen.h"
#include "game/progression/experience/ExperienceManager.h"
#include "game/progression/powerups/PowerupDraw.h"
#include "game/progression/powerups/PowerupManager.h"
#include "game/progression/powerups/PowerupOffer.h"
#include "game/progression/powerups/PowerupReference.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {
namespace {

using enum PowerupType;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

PowerupStatsSo& Tables() {
    return PowerupManager::Instance().StatsSo;
}

// Copies the types out, so the list can still be compared after a re-roll or a pick has replaced
// the cards.
std::vector<PowerupType> Offered() {
    std::vector<PowerupType> types;
    for (const auto& [type, card] : PowerupOffer::Instance().ActiveReferences()) types.push_back(type);
    return types;
}

// Lets 0.6 seconds pass and looks the card up after that, so the type has to be on offer at that
// moment.
void Pick(ProgressionGame& game, PowerupType type) {
    game.Run(0.6f);
    game.Tap(*PowerupOffer::Instance().ActiveReferences().At(type)->Button);
}

float Diamonds() {
    return CurrencyManager::GetCurrency(CurrencyType::Diamond);
}

TEST(PowerupOffer, PausesUntilEveryOwedPickIsMadeAndRefillsItsReRolls) {
    ProgressionGame game;
    game.StartRun();
    // Two levels owe two picks: the pause holds through the first and ends after the second.
    ExperienceManager::Instance().AddLevels(2);
    game.Run(0.6f);
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);

    const auto first = Offered();
    ASSERT_EQ(first.size(), 3u);
    game.Tap("ReRollButton");
    for (const PowerupType type : Offered()) EXPECT_FALSE(Engine::Contains(first, type));
    EXPECT_FALSE(PowerupOffer::Instance().Panel.ReRollButton->IsInteractable);

    const PowerupType picked = Offered().front();
    Pick(game, picked);
    EXPECT_EQ(PowerupManager::GetPowerupLevel(picked), 1);
    EXPECT_EQ(PowerupOffer::Instance().ReRollTimes(), PowerupOffer::GetPowerupReRollTimes());

    // Offered() is evaluated before Pick waits, so the second offer has to be there as soon as the
    // first pick is made.
    Pick(game, Offered().back());
    game.Run(1.5f);
    EXPECT_FALSE(game.Sees("Choose a powerup"));
    EXPECT_GT(Engine::Time::Scale(), 0.5f);
}

TEST(PowerupOffer, ShrinksAndThenLapsesWhenPowerupsRunOut) {
    ProgressionGame game;
    for (auto& [type, powerup] : Tables().PowerupStats) {
        // The Knight never gets RangedFavor, and the other two are as rare as they come.
        powerup.IsActive = type == Invulnerable || type == RiskyPlay || type == RangedFavor;
        powerup.MaxLevel = 1;
    }
    game.StartRun();
    // Five picks are owed but two single-level powerups can be had, so three picks find no card
    // and must lapse, or the game would stay paused.
    ExperienceManager::Instance().AddLevels(5);
    game.Run(0.6f);
    EXPECT_THAT(Offered(), UnorderedElementsAre(Invulnerable, RiskyPlay));

    game.Tap("ReRollButton");
    // A re-roll otherwise avoids the cards on show; with nothing else to draw, the same two
    // return.
    EXPECT_THAT(Offered(), UnorderedElementsAre(Invulnerable, RiskyPlay));
    Pick(game, RiskyPlay);
    EXPECT_THAT(Offered(), ElementsAre(Invulnerable));
    Pick(game, Invulnerable);
    game.Run(1.5f);
    EXPECT_EQ(PowerupOffer::Instance().ChoosePowerupTimes(), 0);
    EXPECT_GT(Engine::Time::Scale(), 0.5f);
}

TEST(PowerupDraw, ARollTakesTheFirstRangeThatHoldsIt) {
    ProgressionGame game;
    Tables().PowerupRarityChances = {{RarityType::Epic, {10, 20}}, {RarityType::Rare, {20, 30}}};
    // 20 lies in both ranges and goes to Epic, the first. The ends belong to their range, and a
    // roll outside both, such as 31, falls back to Common.
    EXPECT_EQ(PowerupDraw::GetRarity(20.0f), RarityType::Epic);
    EXPECT_EQ(PowerupDraw::GetRarity(30.0f), RarityType::Rare);
    EXPECT_EQ(PowerupDraw::GetRarity(31.0f), RarityType::Common);
}

TEST(Powerups, ACardShowsWhatTheNextLevelBrings) {
    ProgressionGame game;
    // With two powerups active and room for three cards, both are sure to be on offer.
    for (auto& [type, powerup] : Tables().PowerupStats) powerup.IsActive = type == Armor || type == GreaterSword;
    Tables().PowerupStats.At(Armor).CharacterStats.At(CharacterStatType::Armor) = {.Value = 10, .IncrementValue = 5};
    Tables().PowerupStats.At(GreaterSword).CustomStats[0].Value = 0.2f;
    game.StartRun();
    PowerupManager::AddPowerup(Armor, 1);
    ExperienceManager::Instance().AddLevels(1);
    game.Run(0.6f);

    // Armor is owned at level 1, so its card offers level 2 with 10 + 5 = 15. GreaterSword is not
    // owned yet, hence the "New", and its 0.2 is written as 20%.
    for (const char* text : {"2 / --", "+10 -> 15", "20% chance", "New"}) EXPECT_TRUE(game.Sees(text)) << text;
}

TEST(Powerups, ReplaceTheirShareHealTheNewHealthAndEndWithTheRun) {
    ProgressionGame game;
    game.StartRun();
    const float before = CharacterStats::Get(CharacterStatType::MaximumHealth);
    const auto& stat = PowerupManager::BaseStats(MaximumHealth).CharacterStats.At(CharacterStatType::MaximumHealth);
    PowerupManager::AddPowerup(MaximumHealth, 1);
    PowerupManager::AddPowerup(MaximumHealth, 2);

    // The calls add up to level 3, whose value counts once: if the second call were added on top
    // of the first, the value of level 1 would be in the sum too.
    EXPECT_FLOAT_EQ(CharacterStats::Get(CharacterStatType::MaximumHealth), before + stat.GetStatValue(3));
    const PlayerHealth& health = *GetManager::Player()->PlayerHealth;
    EXPECT_FLOAT_EQ(health.CurrentHealth, health.MaximumHealth);
    const Node& rows = *PowerupManager::Instance().Panel.ActivePowerupContent;
    EXPECT_EQ(rows.Children().size(), 1u);

    Events::GameManagerResetGame::Trigger();
    EXPECT_FALSE(PowerupManager::IsPowerupAvailable(MaximumHealth));
    EXPECT_TRUE(rows.Children().empty());
}

TEST(Powerups, TheBronzeReservePaysWithTheBonusAndAThirdInEndless) {
    ProgressionGame game;
    Tables().PowerupStats.At(BronzeReserve).CustomStats[0] = {.Value = 30};
    PowerupManager::AddPowerup(BronzeReserve, 1);
    OtherBuffStats::Set(OtherBuffStatType::BronzeBonus, 20.0f);

    // 30 with the 20% bonus is 36, and Endless pays a third of that, 12. The purse is emptied
    // before each trigger, so what it holds afterwards is the payment.
    for (const auto& [difficulty, pay] : {std::pair{DifficultyType::Normal, 36.0f}, {DifficultyType::Endless, 12.0f}}) {
        DifficultyManager::SetCurrentDifficulty(difficulty);
        CurrencyManager::SetCurrency(CurrencyType::Bronze, 0.0f);
        Events::PowerupOnBronzeReserveTrigger::Trigger();
        EXPECT_FLOAT_EQ(CurrencyManager::GetCurrency(CurrencyType::Bronze), pay);
    }
}

TEST(PowerupCards, AreLevelledEquippedKeptAndGrantedAtTheStart) {
    ProgressionGame game;
    CurrencyManager::AddCurrency(CurrencyType::Diamond, 1000.0f, CurrencySourceType::Test);
    PowerupCards::AddPowerupCardQuantity(Armor, PowerupCards::GetPowerupCardNextLevelQuantity(Armor));
    // Both costs are read before anything is bought, since they are the prices of the next level
    // and a purchase moves that on.
    const int costs = PowerupCards::GetPowerupCardLevelUpCost(Armor) + PowerupCards::GetIncreaseCardQuantityLevelCost();
    game.GoTo(MainMenuState::PowerupCardSelection);

    // A long press opens the card's details, where the level-up button is, and must not count as
    // the tap that equips it.
    game.Hold("ArmorCard", 0.8f);
    EXPECT_FALSE(PowerupCards::IsEquipped(Armor));
    game.Tap("LevelUpButtonReference");
    game.Tap("PowerupCardDetail/CloseButton");
    game.Tap("ArmorCard");
    game.Tap("IncreaseActiveCardQuantityButtonReference");

    game.Restart();
    EXPECT_EQ(Diamonds(), static_cast<float>(1000 - costs));
    EXPECT_EQ(PowerupCards::GetPowerupCardQuantity(Armor), 0);
    EXPECT_EQ(PowerupCardScreen::Instance().Panel.ActiveCardTextReference->ValueText->Content(), "1 / 4");
    game.StartRun();
    EXPECT_EQ(PowerupManager::GetPowerupLevel(Armor), 2);
}

TEST(PowerupCards, OnlyOwnedCardsGoIntoFreeSlots) {
    ProgressionGame game;
    game.GoTo(MainMenuState::PowerupCardSelection);
    EXPECT_EQ(PowerupCards::CanEquipPowerupCard(Armor), ErrorType::CardNotAvailable);
    for (const PowerupType type : {Range, Armor, RiskyPlay, ItemPrice}) PowerupCards::AddPowerupCardQuantity(type, 1);
    for (const PowerupType type : {Range, Armor, RiskyPlay}) PowerupCards::OnPowerupCardButtonClick(type);
    EXPECT_EQ(PowerupCards::CanEquipPowerupCard(ItemPrice), ErrorType::NotEnoughQuantity);

    game.Step();
    const Node& chips = *PowerupCardScreen::Instance().Panel.ActivePowerupCardContent;
    // The chips stand in the order of equipping, so the second is Armor. Taking it off frees the
    // slot that ItemPrice then fills at the end of the list.
    game.Tap(chips.Children()[1]->Get<Engine::Widget>());
    PowerupCards::OnPowerupCardButtonClick(ItemPrice);
    EXPECT_THAT(PowerupCards::ActivePowerupCards(), ElementsAre(Range, RiskyPlay, ItemPrice));
}

TEST(PowerupCards, APackThatRunsDryRepeatsItsLastCardAndThenNothingIsSold) {
    ProgressionGame game;
    for (auto& [type, powerup] : Tables().PowerupStats) {
        powerup.MaxLevel = 1;
        // One card brings a powerup to its last level here, which leaves Invulnerable as the
        // single card a pack can draw.
        if (type != Invulnerable) PowerupCards::AddPowerupCardQuantity(type, 1);
    }
    const auto price = static_cast<float>(Tables().Get10CardsCost);
    CurrencyManager::SetCurrency(CurrencyType::Diamond, price - 1.0f);
    EXPECT_EQ(PowerupCards::CanBuyCard(11), ErrorType::NotEnoughResources);
    CurrencyManager::SetCurrency(CurrencyType::Diamond, price);
    game.GoTo(MainMenuState::PowerupCardSelection);

    game.Tap("Get10CardsButtonReference");
    game.Run(0.5f);
    EXPECT_EQ(Diamonds(), 0.0f);
    // The first of the 11 completes Invulnerable; the pack is paid for by then, so the same card
    // fills the other ten places.
    EXPECT_TRUE(game.Sees("x11"));

    CurrencyManager::SetCurrency(CurrencyType::Diamond, price);
    EXPECT_EQ(PowerupCards::CanBuyCard(1), ErrorType::MaximumLevelReached);
    PowerupCards::OnGetCardButtonClick(1);
    EXPECT_EQ(Diamonds(), price);
}

TEST(PowerupCards, ALoadRedrawsAndSortsTheCollection) {
    ProgressionGame game;
    CurrencyManager::SetCurrency(CurrencyType::Diamond, 1000.0f);
    const auto& screen = PowerupCardScreen::Instance();
    const ButtonHolder& slotButton = *screen.Panel.IncreaseActiveCardQuantityButtonReference;
    // Brings the button to Full first, so that the next load, which leaves CardQuantityLevel at
    // its default, has something to undo.
    PowerupCards::SetSaveData({.CardQuantityLevel = 7});
    EXPECT_EQ(slotButton.StateType(), ButtonStateType::Full);

    PowerupCards::SetSaveData({.Stats = {{static_cast<PowerupType>(1), 5, 5, true},
                                         {RiskyPlay, 9, 1},
                                         {AttackDamage, 1, 1},
                                         {AttackSpeed, 1, 1},
                                         {MovementSpeed, 2, 1},
                                         {MaximumHealth, 0, 2}}});
    Events::SaveOnLoaded::Trigger();
    EXPECT_EQ(slotButton.StateType(), ButtonStateType::Normal);
    EXPECT_TRUE(slotButton.Button->IsInteractable);

    // "Haste" comes before "Might".
    for (std::size_t place = 0;
         const auto type : {MaximumHealth, MovementSpeed, AttackSpeed, AttackDamage, RiskyPlay}) {
        // RiskyPlay comes last in spite of its 9, so that number alone does not decide the order.
        // Counting from place 0 also shows that the unknown type put no card in front.
        EXPECT_EQ(screen.PowerupCardReferences.At(type)->GetNode().SiblingIndex(), place++);
    }
}

} // namespace
} // namespace MyScript
