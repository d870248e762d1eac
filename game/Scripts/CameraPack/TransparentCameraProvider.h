#pragma once
// The camera provider shared by the map scenes: a camera handler and the camera targets.
#include <vector>

class TransparentCameraProvider
{
public:
    TransparentCameraProvider() = default;
    std::vector<void*> cameraTargets;
};
