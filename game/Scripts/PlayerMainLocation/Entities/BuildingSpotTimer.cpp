/*
 * Runs the countdown of a plot and shows it as text. While enabled it listens to the countdown
 * timer: a change of the remaining ticks rewrites the label, and the end is passed on through
 * TimerEndEvent. The component has to be enabled before StartTimer, because the listeners are
 * attached in OnEnable.
 */
#include "Scripts/PlayerMainLocation/Entities/BuildingSpotTimer.h"

#include <cstdio>

#include "ApplicationLibrary/View/SimpleCountdownTimer.h"
#include "Engine/Ui/Text.h"
#include "Scripts/PlayerMainLocation/Entities/Buildings/PlayerBuilding.h"
#include "Scripts/PlayerMainLocation/Entities/Buildings/PlayerBuildingsConfig.h"

namespace PlayerMainLocation::Entities
{
void BuildingSpotTimer::OnEnable()
{
    if (auto* timer = _timer.Get())
    {
        timer->TimerRemainTicksChanged += Engine::Delegate<void(int64_t)>(this, &BuildingSpotTimer::OnRemainTicks);
        timer->OnTimerEnd += Engine::Delegate<void()>(this, &BuildingSpotTimer::OnTimerEnd);
        _listening = true;
    }
}

void BuildingSpotTimer::OnDisable()
{
    // Listeners are removed only if OnEnable added them; the flag is cleared even when the timer
    // has gone.
    if (!_listening)
        return;
    if (auto* timer = _timer.Get())
    {
        timer->TimerRemainTicksChanged -= Engine::Delegate<void(int64_t)>(this, &BuildingSpotTimer::OnRemainTicks);
        timer->OnTimerEnd -= Engine::Delegate<void()>(this, &BuildingSpotTimer::OnTimerEnd);
    }
    _listening = false;
}

void BuildingSpotTimer::StartTimer()
{
    auto* timer = _timer.Get();
    auto* building = _playerBuilding.Get();
    if (!timer || !building)
        return;
    // The config supplies the type and duration; without one the building's own type makes the key
    // and the duration is 0.
    const auto* config = building->Config();
    const auto type = config ? config->BuildingType : building->BuildingType;
    timer->InitAndStart(BuildingSpotRemainTimeKey + std::string(Engine::EnumName(type)),
                        config ? config->ConstructTimeSeconds : 0);
}

std::string BuildingSpotTimer::FormatRemaining(int64_t ticks)
{
    // Ten million ticks make a second, and fractions are cut off. For example, 900,650,000,000
    // ticks are 90,065 seconds: 25 hours wrap to 1, which gives "01:01:05".
    const int64_t seconds = ticks / 10'000'000;
    const int64_t hours = (seconds / 3600) % 24;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>((seconds / 60) % 60), static_cast<long long>(seconds % 60));
    return text;
}

void BuildingSpotTimer::OnRemainTicks(int64_t ticks)
{
    if (auto* label = _timerText.Get())
        label->SetText(FormatRemaining(ticks));
}
} // namespace PlayerMainLocation::Entities
