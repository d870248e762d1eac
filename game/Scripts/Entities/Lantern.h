#pragma once
// A blinking lantern by a house. Until the lights exist it only remembers whether it is on.
#include "Engine/Behaviour.h"

class Lantern : public Engine::Behaviour
{
public:
    void TurnOn() { _isOn = true; }
    void TurnOff() { _isOn = false; }
    bool IsOn() const { return _isOn; }

private:
    bool _isOn = true;
};
