/*
 * Holds one camera; removing an older camera after a newer one was set leaves the newer one in
 * place.
 */
#include "Scripts/CameraPack/TransparentCameraHandler.h"

#include "Scripts/CameraPack/TransparentCamera.h"

void TransparentCameraHandler::SetTransparentCamera(TransparentCamera* camera) { _camera = camera; }

void TransparentCameraHandler::RemoveTransparentCamera(TransparentCamera* camera)
{
    if (_camera.Get() == camera)
        _camera = {};
}
