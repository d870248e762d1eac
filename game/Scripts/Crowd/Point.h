#pragma once
// One crowd path: its way points in walking order (from the houses outwards).
#include <vector>

#include "Engine/Object.h"

class WayPoint;

struct Point
{
    std::vector<Engine::Ref<WayPoint>> WayPoints;
};
