/*
 * Counts down to a fixed wall-clock moment and shows progress in the linked widgets. Once the end
 * has come, IsCompleted runs OnComplete, which goes through OnKill to leave TimeManager's list
 * before it calls the action. Nothing here polls on its own, so completion and redrawing happen
 * only when these methods are called.
 */
#include "game/core/time/TimedEvent.h"

#include "engine/scene/Time.h"
#include "engine/ui/Controls.h"
#include "game/core/KorvUtils.h"
#include "game/core/time/TimeManager.h"

namespace MyScript {

TimedEvent::TimedEvent(Engine::LocalTime start, Engine::LocalTime end, std::function<void()> onComplete)
    : Id(KorvUtils::GetUniqueID()), StartDate(start), EndDate(end), _onComplete(std::move(onComplete)) {}

std::chrono::duration<double> TimedEvent::Remaining() const {
    return std::max(EndDate - Engine::Time::WallClock(), {});
}

void TimedEvent::SetUIReference(Node* container, Engine::Text* timeLeftText, Engine::Bar* slider) {
    _uiReferences.push_back({container, timeLeftText, slider});
    UpdateUI();
}

void TimedEvent::UpdateUI() {
    for (const auto& [container, timeLeftText, slider] : _uiReferences) {
        if (!container) Engine::Log::Error("Timed Event không có container reference của UI để update id: {}", Id);
        if (!container || !container->IsActiveInHierarchy()) continue;

        // The slider shows the time gone: with 15 of 60 minutes left it stands at 0.75.
        if (slider) slider->SetValue(1.0f - static_cast<float>(Remaining() / (EndDate - StartDate)));
        if (timeLeftText) {
            const auto withinTheDay = Remaining() - std::chrono::floor<std::chrono::days>(Remaining());
            timeLeftText->SetText(KorvUtils::ConvertTimeSpanToReadableFormat(withinTheDay));
        }
    }
}

bool TimedEvent::IsCompleted() {
    if (EndDate > Engine::Time::WallClock()) return false;
    OnComplete();
    return true;
}

void TimedEvent::OnComplete() {
    // Taken first, because leaving the list may be the end of this countdown.
    const auto action = std::exchange(_onComplete, {});
    OnKill();
    if (action) action();
}

void TimedEvent::OnKill() {
    _waiting.Stop();
    // The key is a copy because Id belongs to this countdown and may die with it during the erase.
    // The wait is stopped first for the same reason.
    TimeManager::Instance()._activeTimedEvent.Erase(std::string(Id));
}

} // namespace MyScript
