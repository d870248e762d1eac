/*
 * Keeps an absolute end time and compares it with the UTC clock on each tick, so the time left
 * stays right however late a tick comes. InitAndStart loads or stores the end, then a repeating
 * timer drives UpdateTimerDisplay until the end is reached.
 */
#include "ApplicationLibrary/View/SimpleCountdownTimer.h"

#include "ApplicationLibrary/Data/DataHelper.h"
#include "ApplicationLibrary/Data/IDataService.h"
#include "Engine/Clock.h"
#include "Scripts/Core/GameState.h"

void SimpleCountdownTimer::InitAndStart(std::string dataKey, int64_t durationSeconds)
{
    _dataKey = std::move(dataKey);
    // Ticks are 100 ns, so 60 seconds become 600,000,000.
    _durationTicks = durationSeconds * 10'000'000;
    if (!LoadTimer())
    {
        _endTimeTicks = Engine::Clock::UtcNowTicks() + _durationTicks;
        SaveTimer();
    }
    StartTimer();
}

bool SimpleCountdownTimer::LoadTimer()
{
    _endTimeTicks = Core::State().data.GetLong(_dataKey);
    return _endTimeTicks != 0;
}

void SimpleCountdownTimer::SaveTimer() { Core::State().data.SetLong(_dataKey, _endTimeTicks); }

void SimpleCountdownTimer::StartTimer()
{
    // Drops the running subscription first, so a second start does not leave two tickers.
    _timerObservable.Dispose();
    _timerObservable = Engine::Timers::Timer(this, 0.0, 1.0, [this] { UpdateTimerDisplay(); });
}

void SimpleCountdownTimer::UpdateTimerDisplay()
{
    const int64_t now = Engine::Clock::UtcNowTicks();
    if (now < _endTimeTicks)
    {
        TimerRemainTicksChanged.Invoke(_endTimeTicks - now);
        return;
    }
    // Disposed before the event, so a countdown started by a listener keeps its new subscription.
    _timerObservable.Dispose();
    OnTimerEnd.Invoke();
}

void SimpleCountdownTimer::PauseTimer()
{
    _onPauseTicks = Engine::Clock::UtcNowTicks();
    _timerObservable.Dispose();
}

void SimpleCountdownTimer::ResumeTimer()
{
    // Relies on PauseTimer having set _onPauseTicks: end 100, paused at 40, resumed at 70 gives
    // 130, again 60 ahead.
    _endTimeTicks = Engine::Clock::UtcNowTicks() + _endTimeTicks - _onPauseTicks;
    _onPauseTicks = 0;
    StartTimer();
    SaveTimer();
}

void SimpleCountdownTimer::OnDestroy() { _timerObservable.Dispose(); }
