#pragma once

#include "playtest/bot/Explorer.h"
#include "playtest/bot/Fighter.h"
#include "playtest/bot/Footwork.h"
#include "playtest/bot/Panels.h"
#include "playtest/bot/Scorecard.h"

namespace Playtest {

struct BotOptions {
    /// For its own slips. It never draws from the game's streams.
    std::uint64_t Seed = 1;

    /// Makes the hero immune, which is the only state of the game that the bot ever writes.
    bool IsInvulnerable = false;

    /// Takes every revive on offer.
    bool Revives = true;

    /// Walks into each fight as usual, and then neither moves nor dashes until it is over: what the weapons alone do.
    bool StandsStill = false;
};

/// Plays a run that has been started, with a stick, a dash button and taps, about as well as a decent player:
///
///     driver.StartRun(CharacterType::Knight, DifficultyType::Normal);
///     Bot bot(driver);
///     while (bot.Outcome() == Outcome::Playing) bot.Step();
///
/// It works out what to do from the game as it stands, so others may tap and step the driver between its steps. It
/// waits in the menu and at the recap. Its score is that of one run, and it must not outlive its driver's game.
class Bot {
public:
    explicit Bot(Driver& driver, BotOptions options = {});

    /// Lets go of the stick.
    ~Bot();
    Bot(const Bot&) = delete;

    /// Runs one frame, after those of a gesture if one is due.
    void Step();

    /// Until the run is over or stuck, or that long has passed.
    enum Outcome Play(double seconds);

    enum Outcome Outcome() const;
    const Scorecard& Score() const { return _score; }

    /// Where the hero is and what hinders it, for the report of a stuck run.
    std::string Describe() const;

private:
    void Think();
    void Watch();
    void Pause(double seconds);
    float Caution() const;

    Driver& _driver;
    BotOptions _options;
    Thumbs _thumbs;
    FloorMap _map;
    Footwork _footwork;
    Fighter _fighter{_map};
    Explorer _explorer{_thumbs, _map};
    Panels _panels;
    Scorecard _score;

    int _framesToLook = 0;
    bool _wasAskedToChoose = false;
    double _watchedUntil;

    /// A number that changes whenever the run gets anywhere, and when it last did, by the score's clock.
    double _progress = 0.0;
    double _progressSecond = 0.0;
};

} // namespace Playtest
