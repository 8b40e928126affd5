#pragma once

#include "playtest/bot/Bot.h"
#include "playtest/monkey/Watchdog.h"

namespace Playtest {

struct MonkeyOptions {
    std::uint64_t Seed = 1;

    /// Prints each thing that it does, with its time.
    bool IsTracing = false;
};

/// Tries to break the game. It lets the bot play in short spells, and between them makes senseless gestures, leaves
/// the run, restarts the game or downloads an earlier save, while a `Watchdog` looks on.
class Monkey {
public:
    /// The driver's game stands at the menu.
    Monkey(Driver& driver, MonkeyOptions options);

    /// Throws `BrokenRule`, with the seed and the time, for a broken rule or an exception out of the game.
    void Play(double seconds);

private:
    void Act();
    void Fumble();
    void LetBotPlay();
    void StartRun();
    void Leave();
    void Restart();
    void Upload();
    void Download();
    void Enrich();

    void Wait(float seconds);
    void Note(std::string_view deed);
    double Seconds() const;

    Driver& _driver;
    MonkeyOptions _options;
    Engine::Random _random;
    Engine::LocalTime _start;
    Watchdog _watchdog;
    MyScript::SaveSnapshot _cloudCopy;
    std::string _lastDeed;

    /// Only while a run is on.
    std::optional<Bot> _bot;
};

} // namespace Playtest
