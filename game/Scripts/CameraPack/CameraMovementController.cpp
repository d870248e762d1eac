/*
 * Records the main camera and this object's starting position when the behaviour begins.
 */
#include "Scripts/CameraPack/CameraMovementController.h"

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Physics2D.h"

void CameraMovementController::OnBegin()
{
    _mainCam = Engine::Camera::main();
    _target = transform().position();
}
