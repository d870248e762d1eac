#pragma once
// Shrinks an interface element of the home location as the camera zooms in: full size at the default zoom,
// half size at the closest.
#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

class CameraMovementController;
namespace Engine
{
class Camera;
}

namespace PlayerMainLocation::UI
{
class UiScalerByCameraOrthographicSize : public Engine::Behaviour
{
public:
    /// The scale for a camera size between the closest and the default zoom.
    static float ScaleFor(float authoredX, float orthographicSize, float minSize, float defaultSize);

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnFixedStep() override;

private:
    Engine::Ref<CameraMovementController> _cameraMovementController;
    Engine::Vector3 _defaultScale{1.0f, 1.0f, 1.0f};
    Engine::Ref<Engine::Camera> _mainCam;
};
} // namespace PlayerMainLocation::UI
