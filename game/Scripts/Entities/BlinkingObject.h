#pragma once
// A light that flickers by itself and that its owner (a house, a vehicle, a hall) can switch off.
#include "Engine/Behaviour.h"

class BlinkingObject : public Engine::Behaviour
{
public:
    /// Puts the light out (each light fades in its own way).
    virtual void TurnOff() = 0;
};
