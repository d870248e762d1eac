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

    static void ResetForTests() { _instance = {}; }

protected:
    void OnCreate() override { _instance = Engine::Ref<TimesOfDayController>(this); }

private:
    static inline Engine::Ref<TimesOfDayController> _instance;
};
