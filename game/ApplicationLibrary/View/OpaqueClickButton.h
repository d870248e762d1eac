#pragma once
// Makes the image on its object ignore touches on its see-through pixels.
#include "Engine/Behaviour.h"

namespace Corvinth::Hexmoor::Library::View
{
class OpaqueClickButton : public Engine::Behaviour
{
public:
    /// Pixels whose alpha is below this take no touch.
    float _alphaThreshold = 0.4f;

protected:
    void OnBegin() override;
};
} // namespace Corvinth::Hexmoor::Library::View
