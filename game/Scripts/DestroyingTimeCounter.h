#pragma once
// The night clock of the city HUD: counts the night down second by second in game time and adds each second to
// the time spent on the current city (CitiesUtils' destroy time), which the level-complete dialog turns into
// stars. The tick ends by itself once the city has no hit points left; Stop stores the destroy time.
#include <cstdint>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Ui/Text.h"
#include "Scripts/CounterType.h"

namespace Engine::Ui
{
class Text;
}

class DestroyingTimeCounter : public Engine::Behaviour
{
public:
    static constexpr const char* TickTimer = "IncreasingTimeCounter";

    explicit DestroyingTimeCounter(Engine::Ui::Text* txtCounter = nullptr) : _txtCounter(txtCounter) {}

    /// Stores the type, InitializeTimer, and starts the tick at once and every second.
    void Initialize(CounterType counterType);
    /// The full night: maxSeconds = CitiesUtils::MAXSeconds, and the clock shows it.
    void InitializeTimer();
    /// One second of the night (see the class comment).
    void IncreasingTimeCounter();
    /// Cancels the tick and stores the destroy time = MAXSeconds - the whole seconds on the clock.
    virtual void Stop();
    /// The tick at once and then every 1 / multiplier seconds; a multiplier <= 0 is refused (logged).
    void SpeedUpTimer(float multiplier);
    /// The tick after one second, then every second.
    void SetDefaultSpeedTimer();
    /// Destroy time 0 and the clock to zero, without redrawing.
    void ResetTimer();
    /// Destroy time = seconds and the clock to that many seconds (drawn by the next tick); maxSeconds unchanged.
    void SetTimer(int64_t seconds);
    /// Destroy time 0 (a new city starts).
    void ClearState();

    /// The text of a clock of `seconds`: "H:mm:ss" when `longFormat`, else "mm:ss".
    static std::string ClockText(int64_t seconds, bool longFormat);

    CounterType counterType() const { return _counterType; }
    /// Whole seconds on the clock.
    int64_t timer() const { return _timerSeconds; }
    int64_t maxSeconds() const { return _maxSeconds; }
    Engine::Ui::Text* txtCounter() const { return _txtCounter.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    void ShowClock();

    Engine::Ref<Engine::Ui::Text> _txtCounter;
    CounterType _counterType = CounterType::countdown;
    /// The shown time in seconds from a zero date.
    int64_t _timerSeconds = 0;
    int64_t _maxSeconds = 0;

private:
    void ClearStateHandler() { ClearState(); }
    bool _listening = false;
};
