/*
 * Deals a hand of powerup cards for each pick owed, until none is owed or nothing can be drawn. A
 * level-up adds picks and opens the offer; a click on a card spends one, grants the powerup and
 * asks for the next hand, while a re-roll changes the cards without spending a pick. `Draw`
 * chooses the types, `Deal` turns them into pooled cards, and `Close` clears cards and count.
 */
#include "game/progression/powerups/PowerupOffer.h"

#include "engine/scene/Pool.h"
#include "game/core/Events.h"
#include "game/core/services/TutorialManager.h"
#include "game/core/time/TimeStop.h"
#include "game/dungeon/economy/RewardToastDisplayer.h"
#include "game/progression/powerups/PowerupDraw.h"
#include "game/progression/powerups/PowerupManager.h"
#include "game/progression/powerups/PowerupReference.h"

namespace MyScript {
namespace {

const Engine::Prefab<PowerupReference> CardTemplate{"PowerupCard", PowerupReference::Build};
constexpr float DealInterval = 0.06f;

// The member pointer names the field to add up, so the three kinds of bonus share one loop.
// Bonuses of 1, 0 and 2 give 3.
int HeroBonus(int PowerupBaseStats::*kind) {
    int sum = 0;
    for (const PowerupBaseStats* bonus : PowerupManager::GetHeroBonuses()) sum += bonus->*kind;
    return sum;
}

// Serves as the acceptable filter, not the candidate one. A rarity whose powerups are all at their
// maximum therefore sends the draw down, not up.
bool CanOffer(PowerupType type) {
    return !PowerupManager::IsPowerupMaxLevel(type) && PowerupManager::IsPowerupChoosable(type);
}

void AdvanceTutorial(TutorialStateType from, TutorialStateType to) {
    // Outside the expected step nothing happens, so other level-ups and picks leave the tutorial
    // where it is.
    if (TutorialManager::CurrentState() == from) TutorialManager::TriggerTutorial(to);
}

} // namespace

int PowerupOffer::GetPowerupTimes(const Events::PlayerExperienceOnLevelUp& levelUp) {
    // With a bonus of 1, a level-up that carries two levels owes 3 picks, while two separate
    // level-ups owe 4.
    return levelUp.Quantity + HeroBonus(&PowerupBaseStats::AdditionalPowerupCount);
}

int PowerupOffer::GetPowerupCardQuantity() {
    return PowerupManager::Instance().StatsSo.DefaultQuantity +
           HeroBonus(&PowerupBaseStats::AdditionalPowerupCardOption);
}

int PowerupOffer::GetPowerupReRollTimes() {
    return PowerupManager::Instance().StatsSo.DefaultReRollTimes +
           HeroBonus(&PowerupBaseStats::AdditionalPowerupReRoll);
}

void PowerupOffer::OnCreate() {
    Panel.Obj->GetNode().Add<TimeStop>(StopTimeType::Powerup);
    Panel.ReRollButton->OnClick.Connect(*this, [this] { OnReRollButtonClick(); });
}

void PowerupOffer::OnEnable() {
    Listen(&PowerupOffer::OnLevelUp);
    Listen<Events::GameManagerResetGame>([this] { Close(); });
}

void PowerupOffer::Update() {
    // A raised notice stands where the title does.
    Panel.Title->Alpha = RewardToastDisplayer::Instance().HasNotice() ? 0.0f : 1.0f;
}

void PowerupOffer::OnLevelUp(const Events::PlayerExperienceOnLevelUp& levelUp) {
    // Added, not set, because picks may still be owed from before. If an offer is already open,
    // the next line deals it anew with full re-rolls.
    _choosePowerupTimes += GetPowerupTimes(levelUp);
    OfferNextPick();
    AdvanceTutorial(TutorialStateType::FirstEnemyRoom, TutorialStateType::Powerup);
}

void PowerupOffer::OnPowerupButtonClick(PowerupType type) {
    --_choosePowerupTimes;
    // Granted before the next hand is drawn, so `CanOffer` sees the new level and drops a powerup
    // that has just reached its maximum.
    PowerupManager::AddPowerup(type, 1);
    ClearPowerupReferences();
    Events::PowerupOnSelected::Trigger(type);
    OfferNextPick();
    AdvanceTutorial(TutorialStateType::Powerup, TutorialStateType::CheckPowerup);
}

void PowerupOffer::OnReRollButtonClick() {
    SetReRollTimes(_reRollTimes - 1);
    // Copied now, because `Deal` clears the map that holds them.
    Types shown;
    for (const auto& [type, card] : _activeReferences) shown.push_back(type);
    Events::PowerupOnReRolled::Trigger();

    // The cards on show are barred from the new hand. If nothing else can be drawn they are dealt
    // again, and the re-roll is spent all the same.
    const Types others = Draw(shown);
    Deal(others.empty() ? shown : others);
}

void PowerupOffer::OfferNextPick() {
    // With nothing left to offer, the picks that are still owed lapse.
    const Types types = _choosePowerupTimes > 0 ? Draw({}) : Types{};
    if (types.empty()) {
        Close();
        return;
    }

    // Each pick starts with the full number, and re-rolls left from the one before do not add to
    // it.
    SetReRollTimes(GetPowerupReRollTimes());
    Panel.Obj->SetShown(true);
    RewardToastDisplayer::Instance().SetNoticesRaised(true);
    Deal(types);
}

PowerupOffer::Types PowerupOffer::Draw(const Types& ignoreTypes) {
    Types drawn;
    // Sees `drawn` by reference, so each draw bars the ones before it and no hand holds a type
    // twice.
    const auto isCandidate = [&](PowerupType type) {
        return !Engine::Contains(drawn, type) && !Engine::Contains(ignoreTypes, type) &&
               PowerupManager::IsPowerupValidWithCharacter(type);
    };
    for (int left = GetPowerupCardQuantity(); left > 0; --left) {
        const auto type = PowerupDraw::GetRandomPowerup(PowerupDraw::GetRandomRarity(), isCandidate, CanOffer);
        // A draw without a result leaves the hand shorter: with 3 cards to deal and 2 powerups
        // eligible, 2 are dealt.
        if (type) drawn.push_back(*type);
    }
    return drawn;
}

void PowerupOffer::Deal(const Types& types) {
    ClearPowerupReferences();
    Panel.MakeRoomFor(types.size());
    for (const PowerupType type : types) {
        auto& card = Engine::Pool::Spawn(CardTemplate, *Panel.Content);
        card.UpdateUI(type);
        card.Button->OnClick.Connect(*this, [this, type] { OnPowerupButtonClick(type); });
        // The size is the number of cards dealt so far, so the values run 0, 0.06, 0.12. The card
        // must be added to the map only afterwards.
        card.Deal(DealInterval * static_cast<float>(_activeReferences.size()));
        _activeReferences[type] = card;
    }
}

void PowerupOffer::SetReRollTimes(int times) {
    _reRollTimes = times;
    // At 0 the button is disabled, which keeps clicks from taking the count below zero.
    Panel.ReRollButton->IsInteractable = times > 0;
    Panel.ReRollButton->Label->SetParameter("value", std::to_string(times));
}

void PowerupOffer::ClearPowerupReferences() {
    Engine::Pool::DespawnChildren(*Panel.Content);
    _activeReferences.Clear();
}

void PowerupOffer::Close() {
    // A game reset also ends here, so picks still owed do not reach the next run.
    _choosePowerupTimes = 0;
    ClearPowerupReferences();
    Panel.Obj->SetShown(false);
    RewardToastDisplayer::Instance().SetNoticesRaised(false);
}

} // namespace MyScript
