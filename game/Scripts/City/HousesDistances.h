#pragma once
// Houses of a city with their distances from a point, for the spatial queries of taps, skills and waves.
#include <vector>

#include "Engine/Math.h"
#include "Scripts/Entities/HOUSES.h"

class CityController;

struct HouseDistance
{
    HOUSES house = HOUSES::NONE;
    double distance = 0.0;
    int listElementPlace = 0;
    Engine::Vector3 housePosition{};
};

class HousesDistances
{
public:
    /// Every house, living or dead, with its x/y distance from the point and list position, nearest first.
    void InitializeHouseDistances(const CityController& city, Engine::Vector3 point);
    /// Every house whose roster building has HP > 0, in city order, distance 0.
    void InitializeAliveHouseWithoutSorting(const CityController& city);
    void RemoveHouse(HOUSES house);
    /// Removes, from the back, every record whose house has HP <= 0.
    void RemoveAllDestroyedHouses();
    /// First record (list order) inside [p0.x, p1.x] x [p0.y, p1.y], else NONE.
    HOUSES GetNearestHouseInArea(Engine::Vector3 p0, Engine::Vector3 p1) const;
    /// First record inside the rectangle whose lower-left corner is position - (width, height) / 2.
    HOUSES GetNearestHouseInArea(Engine::Vector3 position, float height, float width) const;
    HOUSES GetNearestHouseInRadius(Engine::Vector3 position, float radius) const;
    int GetCountHouses() const { return static_cast<int>(_neighbours.size()); }
    const std::vector<HouseDistance>& GetHousesDistance() const { return _neighbours; }
    static double GetDistanceBetweenVectors(Engine::Vector3 point1, Engine::Vector2 point2);

private:
    std::vector<HouseDistance> _neighbours;
};
