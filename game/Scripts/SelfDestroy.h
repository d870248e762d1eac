#pragma once
// Destroys its own object a set time after it starts.
#include "Engine/Behaviour.h"

namespace Assets::Scripts
{
class SelfDestroy : public Engine::Behaviour
{
public:
    /// Seconds of game time between the start and the destruction.
    float _delayDestroy = 0.0f;

protected:
    void OnBegin() override;
};
} // namespace Assets::Scripts
