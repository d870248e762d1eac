#pragma once
// Holds the live map camera, if any.
#include "Engine/Object.h"

class TransparentCamera;

class TransparentCameraHandler
{
public:
    /// The live camera, or null.
    TransparentCamera* Camera() const { return _camera.Get(); }
    void SetTransparentCamera(TransparentCamera* camera);
    /// Forgets the camera when it is the one held.
    void RemoveTransparentCamera(TransparentCamera* camera);

private:
    Engine::Ref<TransparentCamera> _camera;
};
