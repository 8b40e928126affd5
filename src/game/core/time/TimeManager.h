#pragma once

#include "engine/scene/Component.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/time/TimedEvent.h"

namespace MyScript {

class TimeStop;
struct TimedEventData;

/// Pauses the dungeon while any panel asks it to, and begins each new day. A panel asks through its `TimeStop`, so that
/// its reason never outlasts it.
class TimeManager final : public Engine::Singleton<TimeManager> {
public:
    /// Only in the dungeon. Each reason counts once, however often it is added.
    static void AddStopTime(StopTimeType type);

    /// Removing the last reason resumes at once, or gently after a powerup choice.
    static void RemoveStopTime(StopTimeType type);
    static const std::vector<StopTimeType>& ActiveStopTimes() { return Instance()._activeStopTimes; }

    /// A shown panel's stop, only in the dungeon. A reason that two shown panels give lasts until both are hidden.
    static void Hold(TimeStop& stop);
    static void Release(TimeStop& stop);

    static void StopTime();
    static void ResumeTime(bool isInstant);

    std::shared_ptr<TimedEvent> StartTimedEvent(Engine::LocalTime startDate, Engine::LocalTime endDate,
                                                std::function<void()> onComplete);
    std::shared_ptr<TimedEvent> StartTimedEvent(Engine::LocalTime::duration timeSpan, std::function<void()> onComplete);

    TimedEventData GetSaveData() const;
    void SetSaveData(const TimedEventData& data);

private:
    friend class TimedEvent;

    void OnCreate() override;
    void OnEnable() override;

    void ApplyStopTimes(const Events::TimeManagerOnActiveStopTimeChanged& change);
    void ClearStopTimes();

    Engine::Routine RefreshCountdowns();
    static Engine::Routine WaitOut(std::shared_ptr<TimedEvent> countdown);

    void OnLoaded();
    void CheckDailyEvent();
    void ResetDaily();
    void StartDailyTimedEvent();

    std::vector<StopTimeType> _activeStopTimes;
    std::vector<Ref<TimeStop>> _heldStops;
    FlatMap<std::string, std::shared_ptr<TimedEvent>> _activeTimedEvent;
    std::shared_ptr<TimedEvent> _dailyTimedEvent;
    Engine::LocalTime _lastDailyResetDate;
};

} // namespace MyScript
