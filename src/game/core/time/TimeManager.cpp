#include "game/core/time/TimeManager.h"

#include "engine/scene/Time.h"
#include "game/core/save/SaveSystem.h"
#include "game/core/time/TimeStop.h"
#include "game/core/ui/RowReferences.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/progression/quests/QuestAchievementManager.h"

namespace MyScript {
namespace {

using Engine::Time;

constexpr double UpdateUISeconds = 0.1;

Engine::LocalTime DayOf(Engine::LocalTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}
Engine::LocalTime Today() {
    return DayOf(Time::WallClock());
}

} // namespace

void TimeManager::OnCreate() {
    SaveSystem::Own<TimedEventData>(*this);
    StartRoutine(RefreshCountdowns());
}

void TimeManager::OnEnable() {
    Listen(&TimeManager::ApplyStopTimes);
    Listen<Events::GameManagerResetGame>([this] { ClearStopTimes(); });
    Listen<Events::SaveOnAfterLoaded>([this] { OnLoaded(); });
    Listen<Events::TimeManagerDailyEvent>([this] { ResetDaily(); });
}

void TimeManager::AddStopTime(StopTimeType type) {
    auto& reasons = Instance()._activeStopTimes;
    if (!DungeonGameManager::IsInDungeon() || Engine::Contains(reasons, type)) return;
    reasons.push_back(type);
    Events::TimeManagerOnActiveStopTimeChanged::Trigger(reasons, type, StopTimeType::None);
}

void TimeManager::RemoveStopTime(StopTimeType type) {
    auto& reasons = Instance()._activeStopTimes;
    std::erase(reasons, type);
    Events::TimeManagerOnActiveStopTimeChanged::Trigger(reasons, StopTimeType::None, type);
}

void TimeManager::Hold(TimeStop& stop) {
    if (!DungeonGameManager::IsInDungeon()) return;
    Instance()._heldStops.emplace_back(stop);
    AddStopTime(stop.Reason);
}

void TimeManager::Release(TimeStop& stop) {
    auto& held = Instance()._heldStops;
    if (std::erase_if(held, [&](const Ref<TimeStop>& each) { return each.Get() == &stop; }) == 0) return;
    const bool isStillGiven =
        std::ranges::any_of(held, [&](const Ref<TimeStop>& each) { return each && each->Reason == stop.Reason; });
    if (!isStillGiven) RemoveStopTime(stop.Reason);
}

void TimeManager::ApplyStopTimes(const Events::TimeManagerOnActiveStopTimeChanged& change) {
    if (change.ActiveStopTimes.empty()) {
        ResumeTime(change.RemoveStopType != StopTimeType::Powerup);
    } else {
        StopTime();
    }
}

/// A run that is left with a panel open must not hand its pause on to the next one.
void TimeManager::ClearStopTimes() {
    _heldStops.clear();
    while (!_activeStopTimes.empty()) RemoveStopTime(_activeStopTimes.back());
    ResumeTime(true);
}

void TimeManager::StopTime() {
    Time::SetScale(0.0f);
}

void TimeManager::ResumeTime(bool isInstant) {
    if (isInstant) {
        Time::SetScale(1.0f);
    } else {
        Time::EaseScale(1.0f, 1.0f);
    }
}

std::shared_ptr<TimedEvent> TimeManager::StartTimedEvent(Engine::LocalTime startDate, Engine::LocalTime endDate,
                                                         std::function<void()> onComplete) {
    auto countdown = std::make_shared<TimedEvent>(startDate, endDate, std::move(onComplete));
    countdown->_waiting = StartRoutine(WaitOut(countdown));
    return _activeTimedEvent[countdown->Id] = countdown;
}

std::shared_ptr<TimedEvent> TimeManager::StartTimedEvent(Engine::LocalTime::duration timeSpan,
                                                         std::function<void()> onComplete) {
    return StartTimedEvent(Time::WallClock(), Time::WallClock() + timeSpan, std::move(onComplete));
}

Engine::Routine TimeManager::WaitOut(std::shared_ptr<TimedEvent> countdown) {
    co_await Engine::WaitRealSeconds(countdown->Remaining().count());
    countdown->OnComplete();
}

Engine::Routine TimeManager::RefreshCountdowns() {
    // A snapshot, since a countdown that ends leaves the list. It keeps its room from one refresh to the next.
    std::vector<std::shared_ptr<TimedEvent>> countdowns;
    for (;;) {
        for (const auto& [id, countdown] : _activeTimedEvent) countdowns.push_back(countdown);
        // A machine that sleeps through a countdown's end counts none of those seconds, so the clock is asked as well.
        for (const auto& countdown : countdowns) {
            if (!countdown->IsCompleted()) countdown->UpdateUI();
        }
        countdowns.clear();
        co_await Engine::WaitRealSeconds(UpdateUISeconds);
    }
}

/// A default date says nothing of when a day last began, and the quests that were read may be today's. So a date that
/// was not read is taken to be today's, and the next day begins at midnight.
void TimeManager::OnLoaded() {
    if (SaveSystem::IsStandIn(SaveDataType::TimedEvent)) {
        _lastDailyResetDate = Today();
        SaveSystem::Save<TimedEventData>();
    }
    CheckDailyEvent();
}

/// Quests whose file is left as it is would keep the day before's progress once the date had moved on, so the day
/// waits for the load that reads them.
void TimeManager::CheckDailyEvent() {
    if (Today() > DayOf(_lastDailyResetDate) && !SaveSystem::IsLocked(SaveDataType::Quest)) {
        Events::TimeManagerDailyEvent::Trigger();
    } else {
        StartDailyTimedEvent();
    }
}

void TimeManager::ResetDaily() {
    _lastDailyResetDate = Today();
    StartDailyTimedEvent();
    SaveSystem::Save<TimedEventData>();
}

void TimeManager::StartDailyTimedEvent() {
    if (_dailyTimedEvent) _dailyTimedEvent->OnKill();

    // The wait is in real seconds, and days are not all 24 hours long: only the date can say that a new one has come.
    _dailyTimedEvent = StartTimedEvent(Today(), Today() + std::chrono::days(1), [this] { CheckDailyEvent(); });

    const auto& display = *QuestAchievementManager::Instance().Panel.ResetTimeContainerReference;
    _dailyTimedEvent->SetUIReference(&display.GetNode(), display.ValueText, nullptr);
}

TimedEventData TimeManager::GetSaveData() const {
    return {_lastDailyResetDate};
}
void TimeManager::SetSaveData(const TimedEventData& data) {
    _lastDailyResetDate = data.LastDailyResetTime;
}

} // namespace MyScript
