#pragma once
// The way points the city's inhabitants walk along. Holds nothing until the crowd exists.
#include "Engine/Behaviour.h"

class WayPointController : public Engine::Behaviour
{
};
