#pragma once
// The night clock of the attack scene. Until the attack scene exists it does nothing: Clear has no sky to turn
// back. The instance is kept when the component is created.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

class TimesOfDayController : public Engine::Behaviour
{
public:
    /// The clock of the current attack scene (null when there is none).
    static TimesOfDayController* Instance() { return _instance.Get(); }

    /// Puts the sky circle back to its start.
    void Clear() {}
    /// The sky runs `multiplier` times as fast for the `timeLeft` seconds of the night that remain (no sky yet).
    void SpeedUpTweens(float multiplier, float timeLeft)
    {
        (void)multiplier;
        (void)timeLeft;
    }
    /// The sky back at its own pace for the remaining `timeLeft` seconds (no sky yet).
    void SetDefaultSpeedTweens(float timeLeft) { (void)timeLeft; }
    /// Stops the sky where it is (no sky yet).
    void KillTweens() {}

    static void ResetForTests() { _instance = {}; }

protected:
    void OnCreate() override { _instance = Engine::Ref<TimesOfDayController>(this); }

private:
    static inline Engine::Ref<TimesOfDayController> _instance;
};
