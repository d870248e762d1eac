#pragma once
// The dressing of a dream location that follows its bought decorations.
#include "Engine/Behaviour.h"

class UpgradeLocationController : public Engine::Behaviour
{
public:
    virtual void Initialize() = 0;
};
