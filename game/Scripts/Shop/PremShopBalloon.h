#pragma once
// The shop's balloon over a map scene: from the sixth level on it drifts after a moving anchor, sampling the
// anchor's place every 1.5 s, rests with a greeting bubble when it has caught up, and opens the shop when
// pressed (also while frozen). Off screen it flies three times as fast, so it never stays lost. Every balloon
// stands still while the shared flag in the game state is set or while the tutorial's shop step holds them.
#include "Engine/Behaviour.h"
#include "Engine/EventSystem.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace Engine
{
class GameObject;
}

namespace Shop
{
class PremShopBalloon : public Engine::Behaviour, public Engine::IPointerDownHandler
{
public:
    enum class BalloonState
    {
        idle = 0,
        moving = 1,
    };
    static constexpr float SampleSeconds = 1.5f;
    static constexpr float RestDistance = 0.1f;

    /// What outlives the scene: the freeze, shared by all balloons.
    struct State
    {
        bool _isFrozen = false;
    };
    static State& Own();
    static void SetFrozen(bool state) { Own()._isFrozen = state; }
    /// Frozen by SetFrozen or by the tutorial step that points at a balloon.
    static bool IsFrozen();

    // Scene data.
    /// The greeting bubble.
    Engine::Ref<Engine::GameObject> _heyDialog;
    /// The anchor followed.
    Engine::Ref<Engine::GameObject> _currentPosition;
    float _speed = 1.0f;

    void SetState(BalloonState state);
    /// The sampling routine: waits 1.5 s, then takes the anchor's place as the target.
    Engine::Routine SetCurrentPosition();
    void OnPointerDown(Engine::PointerEventData& eventData) override;

    BalloonState CurrentState() const { return _currentBalloonState; }
    Engine::Vector3 TargetPosition() const { return _targetPosition; }
    float CurrentSpeed() const { return _currentSpeed; }

protected:
    void OnBegin() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    BalloonState _currentBalloonState = BalloonState::idle;
    Engine::Vector3 _targetPosition{};
    bool _sampling = false;
    float _currentSpeed = 1.0f;
    Engine::Vector3 _templateScale{1.0f, 1.0f, 1.0f};
};
} // namespace Shop
