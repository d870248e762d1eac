#pragma once
// The city's vehicles. Until they drive, activating them only switches their object on.
#include "Engine/Behaviour.h"

class VehicleController : public Engine::Behaviour
{
public:
    struct State
    {
        /// A white vehicle has been sent and no vehicle has come back since.
        bool isMovingWhiteVehicle = false;
    };
};
