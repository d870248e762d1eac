#pragma once
// A light that flickers on its own and can be switched off: a house's or a van's lantern, a group of lanterns,
// a garland, the hall light of the home base.
#include "Engine/Behaviour.h"

class BlinkingObject : public Engine::Behaviour
{
public:
    virtual void TurnOff() = 0;
};
