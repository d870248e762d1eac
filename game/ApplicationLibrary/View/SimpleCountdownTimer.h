#pragma once
// A countdown that survives restarts: its end (UTC ticks) is a long in the data store under the caller's key.
// It reports the ticks left at once and then every second of game time, and ends when the end has passed.
#include <cstdint>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Timers.h"

class SimpleCountdownTimer : public Engine::Behaviour
{
public:
    /// Ticks left, at every tick while the end is ahead.
    Engine::Event<int64_t> TimerRemainTicksChanged;
    Engine::Event<> OnTimerEnd;

    /// Continues the countdown stored under dataKey, or stores a fresh one of durationSeconds. A stored end in the
    /// past (or a negative one) ends at the first tick; set the key to 0 first for a fresh countdown.
    void InitAndStart(std::string dataKey, int64_t durationSeconds);
    void PauseTimer();
    /// Moves the end later by the paused span and stores it.
    void ResumeTimer();

    int64_t endTimeTicks() const { return _endTimeTicks; }
    bool IsTicking() const { return _timerObservable.IsActive(); }

protected:
    void OnDestroy() override;

private:
    bool LoadTimer();
    void SaveTimer();
    void StartTimer();
    void UpdateTimerDisplay();

    int64_t _durationTicks = 0;
    int64_t _endTimeTicks = 0;
    std::string _dataKey;
    int64_t _onPauseTicks = 0;
    Engine::TimerSubscription _timerObservable;
};
