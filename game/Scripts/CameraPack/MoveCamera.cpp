/*
 * Moves the camera's height with the first finger: a new touch stops any running tween, a drag
 * shifts the camera directly, and the release starts a tween that continues the last step. Dialog
 * and necklace messages set or clear the pause flag, which OnUpdate checks before it reads a
 * touch.
 */
#include "Scripts/CameraPack/MoveCamera.h"

#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Time.h"
#include "Engine/Tweens.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

void MoveCamera::OnEnable()
{
    Messenger::AddListener(MessengerKeys::ON_DIALOG_OPENED, Messenger::BroadcastHandler(this, &MoveCamera::Pause));
    Messenger::AddListener(MessengerKeys::ON_DIALOG_CLOSED, Messenger::BroadcastHandler(this, &MoveCamera::Resume));
    Messenger::AddListener(MessengerKeys::ON_NECKLACE_CHANGED, Messenger::BroadcastHandler(this, &MoveCamera::Resume));
}

void MoveCamera::OnDisable()
{
    // Removal passes the same object and method pairs that OnEnable registered.
    Messenger::RemoveListener(MessengerKeys::ON_DIALOG_OPENED, Messenger::BroadcastHandler(this, &MoveCamera::Pause));
    Messenger::RemoveListener(MessengerKeys::ON_DIALOG_CLOSED, Messenger::BroadcastHandler(this, &MoveCamera::Resume));
    Messenger::RemoveListener(MessengerKeys::ON_NECKLACE_CHANGED,
                              Messenger::BroadcastHandler(this, &MoveCamera::Resume));
}

void MoveCamera::OnUpdate()
{
    if (_pause || !_isMove || Engine::Input::touchCount() == 0)
        return;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    switch (touch.phase)
    {
    case Engine::TouchPhase::Began:
        // Stops a fling still in progress, so it does not work against the finger.
        Engine::Tweens::Kill(transform());
        break;
    case Engine::TouchPhase::Moved:
    {
        _delta = touch.deltaPosition.y;
        const float y = transform().position().y;
        // Past a limit only the outward direction is blocked, so the camera can still be dragged
        // back in.
        if ((y < _minPositionY && _delta > 0.0f) || (y > _maxPositionY && _delta < 0.0f))
            break;
        // The minus sign moves the camera against the finger: 40 pixels in 0.02 s at speed 0.25
        // give a step of -0.2.
        _positionY = _delta * Engine::Time::deltaTime() * -_speed;
        transform().Translate({0.0f, _positionY, 0.0f});
        break;
    }
    case Engine::TouchPhase::Ended:
    {
        const float y = transform().position().y;
        // _positionY still holds the last drag step. At height 10 with a step of 0.5 the check
        // sees 15 and the tween goes to 16.
        if (y + _positionY * 10.0f > 25.0f || y + _positionY * 10.0f < 0.0f)
            break;
        Engine::Tweens::MoveY(transform(), y + _positionY * 12.0f, 0.7f).SetEase(Engine::Ease::OutQuad);
        break;
    }
    default:
        break;
    }
}

void MoveCamera::UpdateByMouse()
{
    const Engine::Vector3 p = transform().position();
    const float goal = std::clamp(p.y - Engine::Input::GetAxis("Mouse Y"), _minPositionY, _maxPositionY);
    transform().SetPosition(
        {p.x, Engine::Mathf::Lerp(p.y, goal, Engine::Mathf::Clamp01(Engine::Time::deltaTime() * 0.07f)), p.z});
}

// The tween works on this object's transform, so it must not run on after it.
void MoveCamera::OnDestroy() { Engine::Tweens::Kill(transform()); }
