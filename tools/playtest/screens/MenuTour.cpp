/*
 * Leads the game through its menu screens and its modals, handing each to an Album that proofreads
 * or pictures it. TourMenu works by taps alone, apart from switching on the test build, and its
 * order matters: each stop relies on the screen, the money and the choices left by those before
 * it. TourModals creates modals directly, so that messages for rare failures are seen without
 * causing the failures. The Visit functions each close the panels they open, so that the next tap
 * finds its button.
 */
#include <cerrno>

#include "engine/storage/DataFolder.h"
#include "game/core/modals/ModalManager.h"
#include "game/core/modals/SaveFailureNotice.h"
#include "game/core/ui/UIManager.h"
#include "game/frontend/CharacterSelectionManager.h"
#include "game/frontend/SettingManager.h"
#include "game/items/ItemManager.h"
#include "game/progression/powerups/PowerupManager.h"
#include "playtest/screens/Tour.h"

namespace Playtest {

using namespace Engine;
using namespace MyScript;

namespace {

// Expects the modal to be open already, and closes it after the picture so that it does not cover
// the next stop.
void AddModal(Driver& driver, Album& album, std::string_view name) {
    album.Add(name);
    driver.Tap("Modals/CloseButton");
}

void VisitSettings(Driver& driver, Album& album) {
    TapMenuButton(driver, "SettingButton");
    album.Add("settings");
    for (const std::string_view page : {"Gameplay", "Sound", "Language", "AdjustUI", "GameData"}) {
        // The page name gives both the button and the picture: Sound taps SoundButton, adds
        // settings-Sound, then taps SoundBackButton.
        driver.Tap(fmt::format("{}Button", page));
        album.Add(fmt::format("settings-{}", page));
        driver.Tap(fmt::format("{}BackButton", page));
    }
    // The loop has shown this page and gone back, so it is opened again to enter the editor from
    // it.
    driver.Tap("AdjustUIButton");
    driver.Tap("AdjustUIStartButton");
    album.Add("layout-editor");
    driver.Tap("AdjustUIConfirmButton");
    // The settings may or may not still be open after the editor, and their close button can be
    // tapped only in the first case.
    if (SettingManager::Instance().Panel.SettingObj->IsActiveSelf()) driver.Tap("SettingObj/CloseButton");
}

void UseTestPage(Driver& driver, Album& album) {
    // Comes before the settings are opened, so that the test button is there to tap. Nothing here
    // switches it off again.
    SettingManager::SetTestBuild(true);
    TapMenuButton(driver, "SettingButton");
    driver.Tap("TestButton");
    // Gold and diamonds, and the difficulties unlocked below, are for the later stops that pick
    // difficulties and spend money.
    for (const CurrencyType currency : {CurrencyType::Gold, CurrencyType::Diamond})
        driver.Tap(fmt::format("TestReceive{}Button", currency));
    driver.Tap("TestUnlockAllDifficultiesButton");
    album.Add("settings-Test");
    driver.Tap("TestOpenDebugConsoleButton");
    album.Add("console");
    driver.Tap("DebugConsoleObj/CloseButton");
    driver.Tap("SettingObj/CloseButton");
}

void VisitQuests(Driver& driver, Album& album) {
    TapMenuButton(driver, "QuestAchievementButton");
    album.Add("quests");
    driver.Tap("AchievementToggle");
    album.Add("achievements");
    driver.Tap("QuestAchievementObj/CloseButton");
}

// Opens every item in every section for proofreading, but takes a picture of just one, the last
// ranged weapon. An empty section is skipped by the loop, so back() is never called on an empty
// list.
void VisitCatalogue(Driver& driver, Album& album) {
    TapMenuButton(driver, "AllItemInfoButton");
    album.Add("all-items");
    for (const auto& [type, section] : ItemManager::Instance().Panel.Sections) {
        const auto slots = section->ChildRefs<Widget>();
        for (const auto& slot : slots) {
            driver.Tap(*slot);
            album.Proofread("item");
            if (type == ItemType::RangeWeapon && slot == slots.back()) album.Add("item-preview");
            driver.Tap("ItemDetailModal/CloseButton");
        }
    }
    driver.Tap("AllItemInfoObj/CloseButton");
}

void VisitHeroes(Driver& driver, Album& album) {
    for (const CharacterType hero : Members<CharacterType>()) {
        if (hero == CharacterType::None) continue;
        // The hero selected on arrival is not tapped again, but still gets a picture.
        if (CharacterSelectionManager::CurrentSelectedCharacter() != hero) driver.Tap(NameOf(hero));
        album.Add(fmt::format("hero-{}", hero));
    }
    driver.Tap("ProgressionInfoButton");
    AddModal(driver, album, "hero-levels-help");
}

void VisitDifficulties(Driver& driver, Album& album) {
    for (const DifficultyType difficulty : Members<DifficultyType>()) {
        if (difficulty == DifficultyType::None) continue;
        driver.Tap(NameOf(difficulty));
        album.Proofread("difficulty");
    }
    // Shows the difficulty tapped last, so the name of the picture holds as long as the endless
    // one is the last member. That choice also stays selected for the stops that follow.
    album.Add("difficulty-endless");
}

// Runs the game until the container has a child, then half a second more for the modal to arrive.
// Any child ends the wait, so a modal left over from an earlier step would be taken for the
// answer. If none comes, it throws Failure and the tour stops there.
void AwaitModal(Driver& driver) {
    const Node& modals = *ModalManager::Instance().ModalContainerTransform;
    if (!driver.RunUntil([&] { return !modals.Children().empty(); })) throw Failure("the service gave no answer");
    driver.Run(0.5f);
}

// Expects a player without a name: the first tap on the leaderboard then brings up the name form,
// and the second, once the name is set, brings the notice of an update. Closing that notice
// uncovers the leaderboard for its own picture.
void VisitLeaderboard(Driver& driver, Album& album) {
    driver.Tap("LeaderboardButton");
    AwaitModal(driver);
    driver.Tap("InputField");
    driver.Type("Đức Anh");
    album.Add("player-name");
    driver.Tap("SubmitButton");
    album.Add("player-name-confirm");
    driver.Tap("FirstButton");
    AwaitModal(driver);
    AddModal(driver, album, "player-name-set");

    driver.Tap("LeaderboardButton");
    AwaitModal(driver);
    AddModal(driver, album, "leaderboard-updated");
    album.Add("leaderboard");
    driver.Tap("LeaderboardObj/CloseButton");
}

void VisitBuffs(Driver& driver, Album& album) {
    driver.Tap("RangeBuff/CostButtonReference");
    album.Add("buffs");
    driver.Tap("PermanentBuffInfoButton");
    AddModal(driver, album, "buffs-help");
}

void VisitCards(Driver& driver, Album& album) {
    // Must come before any cards are bought, as the empty list cannot be had afterwards.
    album.Add("cards-none");
    driver.Tap("PowerupCardInfoButtonReference");
    AddModal(driver, album, "cards-help");
    driver.Tap("Get10CardsButtonReference");
    // Gives the bought cards time to appear before the picture.
    driver.Run(1.5f);
    album.Add("cards-bought");
    driver.Tap("PowerupCardGetObj/CloseButton");

    // Relies on the purchase above, since front() needs at least one card.
    Widget& card = *FindWidget("PowerupCardContent").GetNode().ChildRefs<Widget>().front();
    driver.Tap(card);
    album.Add("cards");
    // The same card answers a tap and a long press differently: the tap before gave the picture of
    // the list, and holding for a second opens the detail.
    driver.HoldAt(driver.Reach(card), 1.0f);
    album.Add("card-detail");
    driver.Tap("PowerupCardDetail/CloseButton");
}

} // namespace

// Opens the row of menu buttons first if it is folded away, so callers need not know which state
// the last stop left it in.
void TapMenuButton(Driver& driver, std::string_view button) {
    if (!UIManager::Instance().MenuButtonsContainer->IsActiveSelf()) driver.Tap("MenuButton");
    driver.Tap(button);
}

void TourMenu(Driver& driver, Album& album) {
    album.Add("first-menu");
    VisitSettings(driver, album);
    VisitQuests(driver, album);
    TapMenuButton(driver, "StatisticsButton");
    album.Add("statistics-in-menu");
    driver.Tap("StatisticsObj/CloseButton");
    VisitCatalogue(driver, album);
    VisitHeroes(driver, album);
    driver.Tap("MenuNextButton");
    album.Add("difficulty");
    // Runs once the difficulty page is reached and before anything is chosen or bought, since the
    // stops after it use what it provides.
    UseTestPage(driver, album);
    VisitDifficulties(driver, album);
    VisitLeaderboard(driver, album);
    driver.Tap("MenuNextButton");
    VisitBuffs(driver, album);
    driver.Tap("MenuNextButton");
    VisitCards(driver, album);
    // Undoes the three taps on MenuNextButton, so the tour ends on the page where it began.
    for (int step = 0; step < 3; ++step) driver.Tap("MenuBackButton");
}

void TourModals(Driver& driver, Album& album) {
    // Both helpers close the modal by its reference, so they work without a close button to tap.
    // This one pictures it after the album's wait.
    const auto add = [&](std::string_view name, auto& modal) {
        album.Add(name);
        modal.CloseModal();
    };
    // One frame is enough for words alone; the half second that a picture takes would add up over
    // this many modals.
    const auto proofread = [&](auto& modal) {
        driver.Step();
        album.Proofread("modal");
        modal.CloseModal();
    };

    for (const ErrorType error : Members<ErrorType>()) {
        if (error != ErrorType::None) proofread(ModalManager::CreateErrorModal(error));
    }
    for (const auto& [type, stats] : PowerupManager::Instance().StatsSo.PowerupStats)
        proofread(ModalManager::CreatePowerupModal(type, 1));
    using enum SaveFailureKind;
    // Five kinds with three errors each make 15 notices, so every pairing of wording and reason is
    // read.
    for (const SaveFailureKind kind : {Writing, Reading, Moving, ReadingJournal, ReadingFolder}) {
        for (const int errorNumber : {EROFS, EACCES, EIO})
            proofread(SaveFailureNotice::Show(errorNumber, DataFolder::Path(), kind));
    }

    // The cloud copy's failures on this device show where the saves are.
    const auto cloudFailure = [](std::string_view body) -> auto& {
        return ModalManager::CreateTextModal("Server/Server", body, true, true, {DataFolder::Path().string()});
    };
    for (const std::string_view body : {"Server/Cloud/Upload Data Unreadable", "Server/Cloud/Download Data Unwritable"})
        proofread(cloudFailure(body));

    constexpr std::string_view Title = "Powerup/Powerup Card/Title";
    constexpr std::string_view Body = "Powerup/Powerup Card/Hint";
    add("modal-error", ModalManager::CreateErrorModal(ErrorType::NotEnoughResources));
    add("modal-buttons",
        ModalManager::CreateTextButtonModal(Title, Body, "General/Close", "", {}, {}, true, true, false, false));
    add("modal-powerup", ModalManager::CreatePowerupModal(PowerupType::RiskyPlay, 1));
    add("modal-save-failed", SaveFailureNotice::Show(ENOSPC, DataFolder::Path()));
    add("modal-save-unreadable", SaveFailureNotice::Show(EACCES, DataFolder::Path(), SaveFailureKind::Reading));
    // These two are left open on purpose, so that the third failure is shown while the earlier
    // ones are still up.
    SaveFailureNotice::Show(EACCES, DataFolder::Path(), SaveFailureKind::Reading);
    SaveFailureNotice::Show(EIO, DataFolder::Path(), SaveFailureKind::Moving);
    add("modal-save-failed-thrice", SaveFailureNotice::Show(ENOSPC, DataFolder::Path()));
    add("modal-download-being-undone", cloudFailure("Server/Cloud/Download Data Being Undone"));
    add("modal-download-earlier-being-undone", cloudFailure("Server/Cloud/Download Data Earlier Being Undone"));
    add("modal-download-earlier-being-cleared", cloudFailure("Server/Cloud/Download Data Earlier Being Cleared"));
    add("modal-download-earlier-unsaved-until-restart",
        cloudFailure("Server/Cloud/Download Data Earlier Unsaved Until Restart"));
    add("modal-save-journal-unreadable", SaveFailureNotice::Show(EIO, DataFolder::Path(), ReadingJournal));
    // One item has its level given and the other keeps the default, so the picture shows both
    // forms beside two currencies.
    add("modal-reward",
        ModalManager::CreateRewardModal("General/Room Cleared", {{CurrencyType::Gold, 120}, {CurrencyType::Diamond, 5}},
                                        {{{.Item = ItemName::Axe, .Level = 2}, {.Item = ItemName::Dagger}}}));
}

} // namespace Playtest
