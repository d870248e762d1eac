/*
 * Turns touches into camera movement once per frame. Two fingers change the orthographic size by
 * the change in their distance, and one finger sets a target position that the camera eases
 * towards. The easing is part of the one-finger path, so the camera stands still as soon as no
 * finger is down.
 */
#include "Scripts/CameraPack/CameraTransitionController.h"

#include <algorithm>

#include "ApplicationLibrary/Application/ApplicationUtils.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Physics2D.h"
#include "Engine/Time.h"

void CameraTransitionController::BreakPosition()
{
    _targetPositionX = 0.0f;
    _targetPositionY = 0.0f;
}

void CameraTransitionController::OnBegin()
{
    _camera = GetComponent<Engine::Camera>();
    // Starting at the camera's own position means there is nothing to ease towards yet.
    _targetPositionX = transform().position().x;
    _targetPositionY = transform().position().y;
    // The boot intro runs only in an initialised game session, which nothing in this build starts.
    (void)CodeBase::ApplicationLibrary::Application::ApplicationUtils::GetGameInitializeState();
}

void CameraTransitionController::OnUpdate()
{
    Engine::Camera* camera = _camera.Get();
    if (!Interactable || !camera)
        return;
    const int count = Engine::Input::touchCount();
    if (count == 2)
    {
        const Engine::Vector2 a = Engine::Input::GetTouch(0).position;
        const Engine::Vector2 b = Engine::Input::GetTouch(1).position;
        // The first frame of a pinch only records the fingers, as there is no earlier distance to
        // compare with. Later, fingers going from 200 to 250 pixels apart give an offset of 50,
        // and 50 * 0.02 takes 1 off the size.
        if (_wasZoomingLastFrame)
        {
            const float offset = (a - b).Magnitude() - (_lastZoomPositions[0] - _lastZoomPositions[1]).Magnitude();
            if (offset != 0.0f)
                camera->SetOrthographicSize(std::clamp(camera->orthographicSize() - offset * ZoomSpeedTouch,
                                                       MinOrthographicSize, MaxOrthographicSize));
        }
        _lastZoomPositions[0] = a;
        _lastZoomPositions[1] = b;
        _wasZoomingLastFrame = true;
        return;
    }
    if (count != 1)
    {
        _wasZoomingLastFrame = false;
        return;
    }
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    _position = transform().position();
    _hashedScreenToWorldPoint = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
    // The point is in world space, so it shifts as the camera moves; once the camera has caught
    // up, the grabbed point is under the finger again.
    const Engine::Vector2 point = _hashedScreenToWorldPoint;
    if (touch.phase == Engine::TouchPhase::Began)
        _startPosition = point;
    if (touch.phase == Engine::TouchPhase::Began || touch.phase == Engine::TouchPhase::Moved ||
        touch.phase == Engine::TouchPhase::Stationary)
    {
        // Outside the interactable area the offset stays zero, which makes the target the camera's
        // present position.
        _positionX = 0.0f;
        _positionY = 0.0f;
        for (auto* collider : Engine::Physics2D::OverlapPointAll(point))
            if (collider && collider->gameObject().name() == "InteractableArea")
            {
                _positionX = point.x - _startPosition.x;
                _positionY = point.y - _startPosition.y;
                break;
            }
        // The camera moves against the finger: at x 1, with a drag from 2 to 5, the target is 1 -
        // 3 = -2.
        _targetPositionX = std::clamp(_position.x - _positionX, -x_border, x_border);
        _targetPositionY = std::clamp(_position.y - _positionY, -y_border, y_border);
        _touchedOnScreen = true;
    }
    else
        _touchedOnScreen = false;
    // Clamped so that a long frame lands on the target instead of passing it: 5 * 0.3 s would give
    // 1.5.
    const float share = Engine::Mathf::Clamp01(CameraSpeed * Engine::Time::deltaTime());
    transform().SetPosition({Engine::Mathf::Lerp(_position.x, _targetPositionX, share),
                             Engine::Mathf::Lerp(_position.y, _targetPositionY, share), _position.z});
}
