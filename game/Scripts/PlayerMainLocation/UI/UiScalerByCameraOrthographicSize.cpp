/*
 * Derives one scale factor from the main camera's orthographic size on each fixed step and writes
 * it to the element's own transform. The factor is computed from the scale recorded in OnBegin,
 * not from the current one, so repeated steps don't compound.
 */
#include "Scripts/PlayerMainLocation/UI/UiScalerByCameraOrthographicSize.h"

#include <algorithm>

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/ServiceRegistry.h"
#include "Scripts/CameraPack/CameraMovementController.h"

namespace PlayerMainLocation::UI
{
float UiScalerByCameraOrthographicSize::ScaleFor(float authoredX, float orthographicSize, float minSize,
                                                 float defaultSize)
{
    // Equal sizes would divide by zero, so t is 0 then; the clamp holds sizes outside the range at
    // its ends. With authoredX 2, minimum 4, default 8 and size 6, t is 0.5 and the result 1 + 0.5
    // * 1 = 1.5.
    const float t =
        defaultSize == minSize ? 0.0f : std::clamp((orthographicSize - minSize) / (defaultSize - minSize), 0.0f, 1.0f);
    return 0.5f * authoredX + t * (authoredX - 0.5f * authoredX);
}

void UiScalerByCameraOrthographicSize::OnCreate()
{
    _cameraMovementController = Engine::ServiceRegistry::TryGet<CameraMovementController>();
}

void UiScalerByCameraOrthographicSize::OnBegin()
{
    _defaultScale = transform().localScale();
    _mainCam = Engine::Camera::main();
}

void UiScalerByCameraOrthographicSize::OnFixedStep()
{
    auto* camera = _mainCam.Get();
    auto* movement = _cameraMovementController.Get();
    if (!camera || !movement)
        return;
    const float s = ScaleFor(_defaultScale.x, camera->orthographicSize(), movement->MinOrthographicSize(),
                             movement->DefaultOrthographicSize());
    transform().SetLocalScale({s, s, s});
}
} // namespace PlayerMainLocation::UI
