#pragma once
// The crowd paths of one city. A house names its path by index and its door by a way-point index in it.
#include <vector>

#include "Engine/Behaviour.h"
#include "Scripts/Crowd/Point.h"

class WayPoint;

class WayPointController : public Engine::Behaviour
{
public:
    std::vector<Point> WayPoints;

    /// The living way points of path `index` (empty for an index outside the list).
    std::vector<WayPoint*> GetPath(int index) const;
};
