#pragma once
// The city's vehicles. Until they drive, activating them only switches their object on.
#include "Engine/Behaviour.h"

class VehicleController : public Engine::Behaviour
{
};
