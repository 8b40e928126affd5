/*
 * Plays the game at random for a given time and turns whatever goes wrong into one BrokenRule that
 * names the seed, the time and the last deed. Play repeats Act, which draws one weighted habit,
 * and the habits drive the game through the Driver, the Bot or direct calls to its managers. The
 * Watchdog looks on between spells of frames. Restart and Download also compare the saved records
 * with what the game holds after loading them.
 */
#include "playtest/monkey/Monkey.h"

#include "engine/scene/Time.h"
#include "game/core/save/SaveSystem.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/frontend/MainMenuManager.h"
#include "game/frontend/SettingManager.h"
#include "game/frontend/settings/HudLayoutEditor.h"
#include "game/progression/experience/ExperienceManager.h"
#include "playtest/monkey/Gestures.h"

namespace Playtest {

using namespace Engine;
using namespace MyScript;

namespace {

constexpr int FramesPerCheck = 15;

bool IsInMenu() {
    return MainMenuManager::CurrentState() != MainMenuState::None;
}

// Draws again until the member is not None, so the enum needs at least one other member or this
// never returns.
template <class Enum>
Enum AnyButNone(Random& random) {
    const auto& members = Members<Enum>();
    for (;;) {
        if (const Enum member = random.Pick(members); member != Enum::None) return member;
    }
}

} // namespace

Monkey::Monkey(Driver& driver, MonkeyOptions options)
    : _driver(driver),
      _options(options),
      _random(options.Seed),
      _start(Time::WallClock()),
      _cloudCopy(CurrentRecords()) {}

// The time is tested between acts, so the last act may run past the end. The closing Restart makes
// even a short session test its saves once.
void Monkey::Play(double seconds) {
    try {
        for (const double end = Seconds() + seconds; Seconds() < end;) {
            Act();
            _watchdog.Check();
        }
        Restart();
    } catch (const std::exception& error) {
        throw BrokenRule(fmt::format("seed {} failed at {:.1f} s, after \"{}\": {}", _options.Seed, Seconds(),
                                     _lastDeed, error.what()));
    }
}

void Monkey::Act() {
    // Whatever ends a run is rare in one, or the deep floors would never be seen.
    struct Habit {
        void (Monkey::*Do)();
        int InMenu;
        int InRun;
    };
    constexpr Habit Habits[] = {
        {&Monkey::Fumble, 40, 90}, {&Monkey::LetBotPlay, 0, 90}, {&Monkey::StartRun, 20, 0}, {&Monkey::Enrich, 10, 14},
        {&Monkey::Upload, 4, 3},   {&Monkey::Download, 4, 2},    {&Monkey::Restart, 4, 1},   {&Monkey::Leave, 0, 3},
    };

    // The bot belongs to one run, so it is dropped at the menu and LetBotPlay makes a new one in
    // the next run.
    if (IsInMenu()) _bot.reset();
    std::vector<Habit> lots;
    // Each habit goes in as many times as its weight, and a weight of 0 keeps it out. The menu has
    // 82 lots, 20 of them StartRun; a run has 203, with 1 for Restart.
    for (const Habit& habit : Habits) lots.insert(lots.end(), IsInMenu() ? habit.InMenu : habit.InRun, habit);
    try {
        (this->*_random.Pick(lots).Do)();
    } catch (const Failure& hindrance) {
        // A Failure means that the deed could not be carried out, which random play must expect.
        // BrokenRule is not caught here and goes on to Play.
        Note(fmt::format("give up, since {}", hindrance.what()));
    }
}

void Monkey::Fumble() {
    for (int left = _random.Range(1, 16); left > 0; --left) {
        Note(MakeRandomGesture(_driver, _random));
        Wait(_random.Range(0.0f, 0.3f));
    }
}

void Monkey::LetBotPlay() {
    // An open layout editor is confirmed first, so that the bot does not start inside it.
    if (SettingManager::IsAdjustingUI()) _driver.Tap(*SettingManager::Instance().LayoutEditor->AdjustUIConfirmButton);
    if (!_bot) _bot.emplace(_driver, BotOptions{.Seed = _random.Next(), .IsInvulnerable = _random.Range(0, 2) == 0});
    if (_bot->Outcome() == Outcome::Stuck) {
        Note("the bot is stuck: " + _bot->Describe());
        return Leave();
    }

    Note("let the bot play");
    // The spell is measured by the wall clock, while each Play below is given a length in fixed
    // game steps.
    const double end = Seconds() + _random.Range(1.0f, 20.0f);
    while (Seconds() < end && _bot->Outcome() == Outcome::Playing) {
        _bot->Play(FramesPerCheck * Time::FixedDelta);
        _watchdog.Check();
    }
}

void Monkey::StartRun() {
    const auto hero = AnyButNone<CharacterType>(_random);
    const auto difficulty = AnyButNone<DifficultyType>(_random);
    Note(fmt::format("start a run of {} on {}", hero, difficulty));

    while (MainMenuManager::CurrentState() > MainMenuState::CharacterSelection) _driver.Tap("MenuBackButton");
    _driver.StartRun(hero, difficulty);
}

void Monkey::Leave() {
    Note("leave the run");
    SettingManager& settings = SettingManager::Instance();
    if (!settings.Panel.SettingObj->IsActiveSelf()) {
        if (!settings.Panel.SettingButton->IsActive()) _driver.Tap("MenuButton");
        Wait(0.4f);
        _driver.Tap(*settings.Panel.SettingButton);
        Wait(0.4f);
    }
    _driver.Tap(*settings.Panel.ReturnToCharacterSelectionButton);
}

void Monkey::Restart() {
    Note("restart");
    // Taken before the restart, as the game that holds these records is about to go.
    const SaveSnapshot records = CurrentRecords();
    _bot.reset();
    // Its stored times come from clocks that do not outlast the restart, so they could not be
    // compared with later readings.
    _watchdog = {};
    _driver.Restart();
    if (!_driver.RunUntil(SaveSystem::IsSavable)) throw BrokenRule("the game does not start again");
    CheckReadBack(records);
}

void Monkey::Upload() {
    Note("upload");
    // Nothing is sent: the copy stays here for Download. The constructor fills it too, so a
    // download may come before the first upload.
    _cloudCopy = CurrentRecords();
}

/// The service's answer may come at any moment, whatever has been opened since it was asked for.
void Monkey::Download() {
    Note("download");
    if (SaveSystem::LoadDataFromServer(_cloudCopy) != DownloadResult::Taken)
        throw BrokenRule("an uploaded save is refused");
    SaveSystem::Load();
    CheckReadBack(_cloudCopy);
}

/// Minutes of play could not otherwise afford what hours of it buy.
void Monkey::Enrich() {
    Note("find a treasure");
    for (const CurrencyType type : Members<CurrencyType>()) {
        if (type != CurrencyType::Bronze || DungeonGameManager::IsInDungeon())
            CurrencyManager::AddCurrency(type, _random.Range(0.0f, 2000.0f), CurrencySourceType::Test);
    }
    if (DungeonGameManager::IsInDungeon()) ExperienceManager::Instance().AddLevels(_random.Range(1, 6));
}

void Monkey::Wait(float seconds) {
    _driver.Run(seconds);
    _watchdog.Check();
}

void Monkey::Note(std::string_view deed) {
    _lastDeed = deed;
    if (_options.IsTracing) fmt::print(stderr, "{:8.2f} {}\n", Seconds(), deed);
}

/// By the wall clock, which alone outlasts a restart.
double Monkey::Seconds() const {
    return std::chrono::duration<double>(Time::WallClock() - _start).count();
}

} // namespace Playtest
