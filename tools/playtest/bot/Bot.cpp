/*
 * Plays a run by looking at the game every few frames, choosing a move and sending it through the
 * driver's input. Step is the heart: when a look is due, Think answers panels, explores or fights,
 * then one frame runs and Watch updates the score. Watch also notes when the run last got
 * anywhere, and that time decides both how much risk Footwork may take and when Outcome reports a
 * stuck run. Times are measured on the score's clock, so frames spent inside gestures are meant to
 * count as well.
 */
#include "playtest/bot/Bot.h"

#include "engine/levels/GeneratedLevel.h"
#include "engine/scene/Time.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerHealth.h"
#include "game/core/GetManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/economy/shop/ShopManager.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"

namespace Playtest {

using namespace Engine;
using namespace MyScript;

namespace {

constexpr double SecondsToRead = 1.0;
constexpr double SecondsBetweenTaps = 0.3;

// Seconds without progress. A player who gets nowhere takes more and more risks, and at last gives up.
constexpr float Patient = 5.0f;
constexpr float Reckless = 15.0f;
// Compared with the time since the last progress, not with the length of the run.
constexpr double Hopeless = 120.0;

bool IsAtRecap() {
    return DungeonRealtimeData::CompleteState() == DungeonCompleteState::Recap;
}

} // namespace

// Footwork is handed the thumbs and the map, so those members must stay declared before it. The
// watch starts at the present time, which keeps what was played before the bot out of its score.
Bot::Bot(Driver& driver, BotOptions options)
    : _driver(driver),
      _options(options),
      _thumbs(driver),
      _footwork(_thumbs, _map, options.Seed),
      _panels(_thumbs, options.Revives),
      _watchedUntil(Time::RealNow()) {}

Bot::~Bot() {
    _thumbs.Steer({});
    // Only a bot that was told to make the hero immune takes the immunity away again. There may be
    // no hero left by then.
    if (Player* hero = GetManager::Player(); hero && _options.IsInvulnerable)
        hero->PlayerHealth->ImmuneToDamage = false;
}

void Bot::Step() {
    // Set again at each step, so a hero that appears after the bot was built becomes immune too.
    if (Player* hero = GetManager::Player(); hero && _options.IsInvulnerable) hero->PlayerHealth->ImmuneToDamage = true;
    if (--_framesToLook <= 0) {
        // Set before Think, because Pause may replace it there with a longer wait. The count
        // starts at 0, so the first step looks at once.
        _framesToLook = Eyes::FramesPerLook;
        Think();
    }
    _driver.Step();
    Watch();
}

Outcome Bot::Play(double seconds) {
    const double end = _score.Seconds + seconds;
    while (_score.Seconds < end && Outcome() == Outcome::Playing) Step();
    return Outcome();
}

Outcome Bot::Outcome() const {
    // Tested first, so that a run which has ended is not called stuck however long it stays at the
    // recap.
    if (IsAtRecap()) return DungeonGameManager::IsDungeonCompleted() ? Outcome::Cleared : Outcome::Died;
    return _score.Seconds - _progressSecond > Hopeless ? Outcome::Stuck : Outcome::Playing;
}

void Bot::Think() {
    if (!DungeonGameManager::IsInDungeon() || IsAtRecap()) return _thumbs.Steer({});
    if (_map.Refresh()) return;

    const bool isAsked = Panels::IsAskingToChoose();
    // The exchange stands on the left so that it runs on every look that gets here. Only the look
    // on which a question first appears pauses for reading; the next one goes on to the panels.
    if (!std::exchange(_wasAskedToChoose, isAsked) && isAsked) return Pause(SecondsToRead);
    if (ShopManager::IsOpen()) _explorer.NoteShopping();
    if (_panels.Attend()) return Pause(SecondsBetweenTaps);

    // Comes after the panels, so a bot that stands still in fights goes on answering them.
    if (!DungeonGameManager::IsOutOfCombat() && _options.StandsStill) return Pause(SecondsBetweenTaps);
    const auto wish = DungeonGameManager::IsOutOfCombat() ? _explorer.Proceed() : _fighter.Wish();
    if (!wish) return Pause(SecondsBetweenTaps);
    _footwork.Move(*wish, Caution());
}

void Bot::Pause(double seconds) {
    // The stick stays where it was last put, so without this the hero would walk on through the
    // pause. At sixty frames to the second, 0.3 seconds are 18 frames.
    _thumbs.Steer({});
    _framesToLook = RoundToInt(seconds / Time::FixedDelta);
}

void Bot::Watch() {
    const double now = Time::RealNow();
    _score.Update(now - std::exchange(_watchedUntil, now));

    const auto visited = std::ranges::count_if(DungeonGameManager::Instance().RoomManagers,
                                               [](const auto& room) { return room->Visited; });
    const double progress =
        static_cast<double>(visited + _score.Floor + _score.Kills + _score.Chests) + _score.DamageDealt;
    // Any change counts, a fall as well as a rise, so the sum need not keep growing. Damage is
    // part of it, so a long fight in which the hero still lands hits is not taken for a stuck run.
    if (std::exchange(_progress, progress) != progress) _progressSecond = _score.Seconds;
}

float Bot::Caution() const {
    // The bounds are given in reverse so that caution falls as time passes: 1 after 5 seconds
    // without progress, 0.5 after 10 and 0 after 15.
    return InverseLerp(Reckless, Patient, static_cast<float>(_score.Seconds - _progressSecond));
}

std::string Bot::Describe() const {
    const DungeonRoomManager* room = DungeonGameManager::Instance().CurrentDungeonRoomManager;
    if (!DungeonGameManager::IsInDungeon() || !room) return "no floor is in play";

    const auto place = [&](Vec2 position) {
        // Measured from the room's origin, so a place can be compared with the room's template
        // wherever the room lies on the floor.
        const Vec2 local = position - room->RoomInstance->Origin().ToVec2();
        return fmt::format("({:.1f}, {:.1f})", local.X, local.Y);
    };
    std::string text = fmt::format("the hero is at {} of {}", place(GetManager::Player()->GetPosition()),
                                   room->RoomInstance->Template().Name());
    if (!DungeonGameManager::IsOutOfCombat()) text += ", in a fight";
    for (const Enemy* enemy : EnemyManager::ActiveEnemies())
        text += fmt::format("; {} is at {}", enemy->EnemyStatsSo->NameType, place(enemy->GetPosition()));
    return _thumbs.IsHindered() ? fmt::format("{}; {}", text, _thumbs.Hindrance()) : text;
}

} // namespace Playtest
