#pragma once
// Pans a camera by dragging inside the area named "InteractableArea" and zooms it by pinching, within borders.
#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine
{
class Camera;
}

class CameraTransitionController : public Engine::Behaviour
{
public:
    static constexpr float ZoomSpeedTouch = 0.02f;
    static constexpr float ZoomSpeedMouse = 0.6f;
    static constexpr float ZoomBoundsMin = 10.0f;
    static constexpr float ZoomBoundsMax = 85.0f;
    static constexpr float MinOrthographicSize = 4.0f;
    static constexpr float MaxOrthographicSize = 18.0f;

    Engine::Ref<Engine::GameObject> bootObject;
    float CameraSpeed = 5.0f;
    float x_border = 10.0f;
    float y_border = 10.0f;
    float base_x_border = -1.0f;
    float base_y_border = -1.0f;
    bool Interactable = true;

    void CloseInteractable() { Interactable = false; }
    void OpenInteractable() { Interactable = true; }
    /// Target back to (0, 0).
    void BreakPosition();
    Engine::Vector2 Target() const { return {TargetPositionX, TargetPositionY}; }
    bool IsTouchedOnScreen() const { return TouchedOnScreen; }

protected:
    void OnBegin() override;
    void OnUpdate() override;

private:
    Engine::Ref<Engine::Camera> Camera;
    Engine::Vector3 position{};
    Engine::Vector2 StartPosition{};
    Engine::Vector3 HashedScreenToWorldPoint{};
    float TargetPositionX = 0.0f;
    float TargetPositionY = 0.0f;
    float PositionX = 0.0f;
    float PositionY = 0.0f;
    bool TouchedOnScreen = false;
    int panFingerId = 0;
    bool wasZoomingLastFrame = false;
    Engine::Vector2 lastZoomPositions[2]{};
};
