#pragma once
// The balloon that floats along the way points to the one nearest the top third of the screen and opens the
// shop when pressed; its speech bubble shows while it rests.
#include "Engine/Behaviour.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"

namespace GlobalMap
{
class AirBalloon : public Engine::Behaviour, public Engine::IPointerDownHandler
{
public:
    enum class State
    {
        REST = 0,
        MOVING = 1,
    };
    static constexpr float UpdateStateRate = 0.5f;
    static constexpr float ShowDialogDuration = 0.5f;

    float _minFlyingSpeed = 3.5f;
    float _maxFlyingSpeed = 3.5f;
    void SetDialog(Engine::GameObject* dialog) { _dialog = dialog; }

    /// The way point nearest the camera's position raised by a third of its orthographic size (the scroller's
    /// camera, else the scene's main camera).
    static Engine::GameObject* GetScreenUpClosestWaypoint();
    /// Places the balloon on that way point and starts the state checks.
    void OnStart();
    void UpdateState();
    void OnPointerDown(Engine::PointerEventData& eventData) override;

    State CurrentState() const { return _state; }
    Engine::GameObject* SourceWaypoint() const { return _sourceWaypoint.Get(); }
    Engine::GameObject* TargetWaypoint() const { return _targetWaypoint.Get(); }

protected:
    void OnDestroy() override;

private:
    void StartFlight();
    void ShowBubble(bool shown, float delay);

    Engine::Ref<Engine::GameObject> _dialog;
    Engine::Ref<Engine::GameObject> _sourceWaypoint;
    Engine::Ref<Engine::GameObject> _targetWaypoint;
    State _state = State::REST;
    Engine::Tween _doLocalPathTween;
};
} // namespace GlobalMap
