/*
 * Runs a city's countdown clock on one repeating timer, TickTimer. Each tick adds to the city's
 * stored destroy time, lowers the remaining seconds and redraws the text, until no building has
 * health left. Changing the speed replaces the timer and leaves the counted time alone. While
 * enabled, it also listens for changes in the number of killed cities.
 */
#include "Scripts/DestroyingTimeCounter.h"

#include <algorithm>
#include <cstdio>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Format.h"
#include "Engine/Log.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Utils/CitiesUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Utils::CitiesUtils;

void DestroyingTimeCounter::OnEnable()
{
    // The flag keeps the listener registered once and pairs each removal with an earlier
    // registration.
    if (_listening)
        return;
    Messenger::AddListener(MessengerKeys::ON_KILLED_CITIES_COUNT_CHANGE,
                           Messenger::BroadcastHandler(this, &DestroyingTimeCounter::ClearStateHandler));
    _listening = true;
}

void DestroyingTimeCounter::OnDisable()
{
    if (!_listening)
        return;
    Messenger::RemoveListener(MessengerKeys::ON_KILLED_CITIES_COUNT_CHANGE,
                              Messenger::BroadcastHandler(this, &DestroyingTimeCounter::ClearStateHandler));
    _listening = false;
}

void DestroyingTimeCounter::Initialize(CounterType counterType)
{
    _counterType = counterType;
    InitializeTimer();
    Cancel(TickTimer);
    ScheduleRepeating(TickTimer, 0.0f, 1.0f, [this] { IncreasingTimeCounter(); });
}

void DestroyingTimeCounter::InitializeTimer()
{
    _maxSeconds = CitiesUtils::MAXSeconds;
    _timerSeconds = _maxSeconds;
    ShowClock();
}

std::string DestroyingTimeCounter::ClockText(int64_t seconds, bool longFormat)
{
    // Negative times show as zero. 3725 seconds give "1:02:05" in the long format and "02:05" in
    // the short one, which drops whole hours.
    seconds = std::max<int64_t>(seconds, 0);
    char buffer[48];
    if (longFormat)
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                      static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    else
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", static_cast<long long>(seconds / 60 % 60),
                      static_cast<long long>(seconds % 60));
    return buffer;
}

void DestroyingTimeCounter::ShowClock()
{
    // The format follows the time already spent on the city, not the time left: hours appear once
    // more than 3600 seconds are stored.
    if (Engine::Ui::Text* text = _txtCounter.Get())
        text->SetText(ClockText(_timerSeconds, CitiesUtils::GetTimeDestroyCurrentCity() > 3600));
}

void DestroyingTimeCounter::IncreasingTimeCounter()
{
    // Checked before counting, so the tick that finds the city destroyed adds no second.
    if (CitiesUtils::GetAllHPBuildings() <= 0.0)
    {
        Cancel(TickTimer);
        return;
    }
    CitiesUtils::IncreaseDestroyTimeCurrentCity();
    _maxSeconds = std::max<int64_t>(_maxSeconds - 1, 0);
    _timerSeconds = std::max<int64_t>(_timerSeconds - 1, 0);
    ShowClock();
}

void DestroyingTimeCounter::Stop()
{
    Cancel(TickTimer);
    // The time spent is worked out from what remains: after 90 ticks from a full clock, 90 is
    // stored.
    CitiesUtils::SetTimeDestroyCurrentCity(CitiesUtils::MAXSeconds - _timerSeconds);
}

void DestroyingTimeCounter::SpeedUpTimer(float multiplier)
{
    // Written as a negated comparison so that NaN is refused too; the running timer then carries
    // on unchanged.
    if (!(multiplier > 0.0f))
    {
        Engine::Log::Error("[DestroyingTimeCounter] SpeedUpTimer: ArgumentOutOfRangeException: multiplier: " +
                           Engine::Format::ToString(multiplier, Engine::Culture::Invariant()) +
                           ". Valid range: greater than 0");
        return;
    }
    Cancel(TickTimer);
    // A multiplier of 4 ticks every 0.25 seconds, and each tick still counts as a full second.
    ScheduleRepeating(TickTimer, 0.0f, 1.0f / multiplier, [this] { IncreasingTimeCounter(); });
}

void DestroyingTimeCounter::SetDefaultSpeedTimer()
{
    Cancel(TickTimer);
    // The first tick waits a full second here, whereas Initialize and SpeedUpTimer start with no
    // delay.
    ScheduleRepeating(TickTimer, 1.0f, 1.0f, [this] { IncreasingTimeCounter(); });
}

void DestroyingTimeCounter::ResetTimer()
{
    CitiesUtils::SetTimeDestroyCurrentCity(0);
    _timerSeconds = 0;
}

void DestroyingTimeCounter::SetTimer(int64_t seconds)
{
    CitiesUtils::SetTimeDestroyCurrentCity(seconds);
    _timerSeconds = seconds;
}

void DestroyingTimeCounter::ClearState() { CitiesUtils::SetTimeDestroyCurrentCity(0); }
