#pragma once
// A slow, steady turn of a fog decoration of the home base.
#include "Engine/Behaviour.h"
#include "Engine/Math.h"

namespace PlayerMainLocation::Building
{
class FogMainLocationRotator : public Engine::Behaviour
{
public:
    /// Degrees per second about the object's own x, y and z axes (only z shows in this flat world).
    Engine::Vector3 _rotate{0.0f, 0.0f, 42.0f};

protected:
    void OnUpdate() override;
};
} // namespace PlayerMainLocation::Building
