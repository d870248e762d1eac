/*
 * Holds the limits and the frame-to-frame touch state that OnUpdate works from. Interactable gates
 * both drag and pinch, and the border fields limit where a drag may send the camera.
 */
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
    // A smaller size shows less of the world, so this is the closest zoom.
    static constexpr float MinOrthographicSize = 4.0f;
    static constexpr float MaxOrthographicSize = 18.0f;

    Engine::Ref<Engine::GameObject> bootObject;
    float CameraSpeed = 5.0f;
    // Reach on either side of world zero, not a width: 10 allows x from -10 to 10. It must not be
    // negative, or the clamp range turns inside out.
    float x_border = 10.0f;
    float y_border = 10.0f;
    float base_x_border = -1.0f;
    float base_y_border = -1.0f;
    bool Interactable = true;

    void CloseInteractable() { Interactable = false; }
    void OpenInteractable() { Interactable = true; }
    /// Target back to (0, 0).
    void BreakPosition();
    Engine::Vector2 Target() const { return {_targetPositionX, _targetPositionY}; }
    bool IsTouchedOnScreen() const { return _touchedOnScreen; }

protected:
    void OnBegin() override;
    void OnUpdate() override;

private:
    Engine::Ref<Engine::Camera> _camera;
    Engine::Vector3 _position{};
    Engine::Vector2 _startPosition{};
    Engine::Vector3 _hashedScreenToWorldPoint{};
    float _targetPositionX = 0.0f;
    float _targetPositionY = 0.0f;
    // The finger's world offset from _startPosition in this frame, not a position.
    float _positionX = 0.0f;
    float _positionY = 0.0f;
    bool _touchedOnScreen = false;
    int _panFingerId = 0;
    bool _wasZoomingLastFrame = false;
    Engine::Vector2 _lastZoomPositions[2]{};
};
