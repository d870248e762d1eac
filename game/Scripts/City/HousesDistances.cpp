/*
 * Builds a list of city houses measured from a point, or just the living ones, and answers spatial
 * queries from it. One of the two Initialize methods must fill the list first; each clears what
 * was there. The queries return the first match in list order, so the result is the nearest house
 * only after the sorted fill. Positions are copied at fill time, while the HP checks read the
 * building state at the time of the call.
 */
#include "Scripts/City/HousesDistances.h"

#include <algorithm>
#include <cmath>

#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/Utils/CitiesUtils.h"

void HousesDistances::InitializeHouseDistances(const CityController& city, Engine::Vector3 point)
{
    _neighbours.clear();
    int place = 0;
    for (auto* house : city.Houses())
    {
        const auto p = house->transform().position();
        _neighbours.push_back({house->GetHouseType(), GetDistanceBetweenVectors(point, {p.x, p.y}), place++, p});
    }
    // The stable sort keeps city order between houses at equal distance, so ties resolve the same
    // way on each call.
    std::stable_sort(_neighbours.begin(), _neighbours.end(),
                     [](const HouseDistance& a, const HouseDistance& b) { return a.distance < b.distance; });
}

void HousesDistances::InitializeAliveHouseWithoutSorting(const CityController& city)
{
    _neighbours.clear();
    int place = 0;
    for (auto* house : city.Houses())
    {
        // The place counts skipped houses too: if the second of three is dead, the records carry
        // places 0 and 2.
        const int index = place++;
        auto building = Utils::CitiesUtils::GetHouse(house->GetHouseType());
        if (building && building->GetHP() > 0.0)
            _neighbours.push_back({house->GetHouseType(), 0.0, index, house->transform().position()});
    }
}

void HousesDistances::RemoveHouse(HOUSES house)
{
    auto it = std::find_if(_neighbours.begin(), _neighbours.end(),
                           [house](const HouseDistance& d) { return d.house == house; });
    if (it != _neighbours.end())
        _neighbours.erase(it);
}

void HousesDistances::RemoveAllDestroyedHouses()
{
    // Walking backwards means an erase shifts only records already visited. A house with no
    // building entry is kept here, though the alive fill leaves it out.
    for (size_t i = _neighbours.size(); i-- > 0;)
    {
        auto building = Utils::CitiesUtils::GetHouse(_neighbours[i].house);
        if (building && building->GetHP() <= 0.0)
        {
            Engine::Log::Info("RemoveAt");
            _neighbours.erase(_neighbours.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

HOUSES HousesDistances::GetNearestHouseInArea(Engine::Vector3 p0, Engine::Vector3 p1) const
{
    for (const auto& d : _neighbours)
    {
        const auto& p = d.housePosition;
        if (p0.x <= p.x && p.x <= p1.x && p0.y <= p.y && p.y <= p1.y)
            return d.house;
    }
    return HOUSES::NONE;
}

// The upper edges are exclusive here, unlike the two-corner overload. With position (0, 0) and
// width 4, x = -2 matches and x = 2 does not. The min/max pairs keep the bounds ordered for a
// negative size.
HOUSES HousesDistances::GetNearestHouseInArea(Engine::Vector3 position, float height, float width) const
{
    const float x0 = position.x - width * 0.5f;
    const float y0 = position.y - height * 0.5f;
    const float xa = std::min(x0, x0 + width), xb = std::max(x0, x0 + width);
    const float ya = std::min(y0, y0 + height), yb = std::max(y0, y0 + height);
    for (const auto& d : _neighbours)
    {
        const auto& p = d.housePosition;
        if (p.x >= xa && p.x < xb && p.y >= ya && p.y < yb)
            return d.house;
    }
    return HOUSES::NONE;
}

HOUSES HousesDistances::GetNearestHouseInRadius(Engine::Vector3 position, float radius) const
{
    for (const auto& d : _neighbours)
        if (GetDistanceBetweenVectors(position, {d.housePosition.x, d.housePosition.y}) < radius)
            return d.house;
    return HOUSES::NONE;
}

double HousesDistances::GetDistanceBetweenVectors(Engine::Vector3 point1, Engine::Vector2 point2)
{
    const double dx = static_cast<double>(point1.x) - point2.x;
    const double dy = static_cast<double>(point1.y) - point2.y;
    return std::sqrt(std::abs(dx * dx + dy * dy));
}
