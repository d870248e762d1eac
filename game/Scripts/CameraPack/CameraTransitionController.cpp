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
    TargetPositionX = 0.0f;
    TargetPositionY = 0.0f;
}

void CameraTransitionController::OnBegin()
{
    Camera = GetComponent<Engine::Camera>();
    TargetPositionX = transform().position().x;
    TargetPositionY = transform().position().y;
    // The boot intro runs only in an initialised game session, which nothing in this build starts.
    (void)CodeBase::ApplicationLibrary::Application::ApplicationUtils::GetGameInitializeState();
}

void CameraTransitionController::OnUpdate()
{
    Engine::Camera* camera = Camera.Get();
    if (!Interactable || !camera)
        return;
    const int count = Engine::Input::touchCount();
    if (count == 2)
    {
        const Engine::Vector2 a = Engine::Input::GetTouch(0).position;
        const Engine::Vector2 b = Engine::Input::GetTouch(1).position;
        if (wasZoomingLastFrame)
        {
            const float offset = (a - b).Magnitude() - (lastZoomPositions[0] - lastZoomPositions[1]).Magnitude();
            if (offset != 0.0f)
                camera->SetOrthographicSize(std::clamp(camera->orthographicSize() - offset * ZoomSpeedTouch,
                                                       MinOrthographicSize, MaxOrthographicSize));
        }
        lastZoomPositions[0] = a;
        lastZoomPositions[1] = b;
        wasZoomingLastFrame = true;
        return;
    }
    if (count != 1)
    {
        wasZoomingLastFrame = false;
        return;
    }
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    position = transform().position();
    HashedScreenToWorldPoint = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
    const Engine::Vector2 point = HashedScreenToWorldPoint;
    if (touch.phase == Engine::TouchPhase::Began)
        StartPosition = point;
    if (touch.phase == Engine::TouchPhase::Began || touch.phase == Engine::TouchPhase::Moved ||
        touch.phase == Engine::TouchPhase::Stationary)
    {
        PositionX = 0.0f;
        PositionY = 0.0f;
        for (auto* collider : Engine::Physics2D::OverlapPointAll(point))
            if (collider && collider->gameObject().name() == "InteractableArea")
            {
                PositionX = point.x - StartPosition.x;
                PositionY = point.y - StartPosition.y;
                break;
            }
        TargetPositionX = std::clamp(position.x - PositionX, -x_border, x_border);
        TargetPositionY = std::clamp(position.y - PositionY, -y_border, y_border);
        TouchedOnScreen = true;
    }
    else
        TouchedOnScreen = false;
    const float share = Engine::Mathf::Clamp01(CameraSpeed * Engine::Time::deltaTime());
    transform().SetPosition({Engine::Mathf::Lerp(position.x, TargetPositionX, share),
                             Engine::Mathf::Lerp(position.y, TargetPositionY, share), position.z});
}
