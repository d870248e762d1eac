#pragma once
// On an ad button: while no rewarded video is ready the button pulses (its canvas group fades to 0.4 and back),
// checked once a second of game time while the button is enabled.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace Engine::Ui
{
class CanvasGroup;
}

class AdsStateChecker : public Engine::Behaviour
{
public:
    static constexpr float CheckSeconds = 1.0f;
    static constexpr float PulseAlpha = 0.4f;
    static constexpr float PulseHalfSeconds = 0.5f;

    bool isActive() const { return _isActive; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Check();
    void Pulse();

    Engine::Ref<Engine::Ui::CanvasGroup> _canvas;
    Engine::RoutineHandle _routine;
    bool _isActive = false;
};
