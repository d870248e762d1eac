/*
 * Copies one path's way points in order, leaving out destroyed ones, so later points can move to
 * lower indices.
 */
#include "Scripts/Crowd/WayPointController.h"

#include "Scripts/Crowd/WayPoint.h"

std::vector<WayPoint*> WayPointController::GetPath(int index) const
{
    std::vector<WayPoint*> points;
    if (index < 0 || index >= static_cast<int>(WayPoints.size()))
        return points;
    for (const auto& ref : WayPoints[static_cast<size_t>(index)].WayPoints)
        if (auto* point = ref.Get())
            points.push_back(point);
    return points;
}
