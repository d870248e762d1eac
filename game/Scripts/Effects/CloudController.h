#pragma once
// A cloud crossing the sky from right to left; it is gone a second after it arrives.
#include "Engine/Behaviour.h"

class CloudController : public Engine::Behaviour
{
public:
    static constexpr float CrossingDistance = 25.0f;

    /// Moves 25 units to the left over `speed` seconds (linear), then the cloud is destroyed a second later.
    void Setup(float speed);

protected:
    void OnDestroy() override;
};
