/*
 * Keeps references to the houses of a city and answers questions about them: by address, by life,
 * at random or by distance. Houses whose object is gone are skipped at each query, so the results
 * are plain pointers meant for use right away. When the city begins, it hands itself and its fog
 * to the day clock, if there is one. The highest and lowest house positions are kept in the shared
 * game state rather than in the city.
 */
#include "Scripts/City/CityController.h"

#include <algorithm>
#include <cmath>

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/HousesDistances.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Crowd/CrowController.h"
#include "Scripts/Crowd/WayPointController.h"
#include "Scripts/Entities/TerribleTree.h"
#include "Scripts/Entities/TimesOfDayController.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"

CityController::State& CityController::Own() { return Core::State().city; }

void CityController::AddHouse(HouseController& house) { _houseControllers.emplace_back(&house); }
void CityController::SetCrowController(::CrowController* crowd) { _crowController = crowd; }
void CityController::SetWayPointController(::WayPointController* wayPoints) { _wayPointController = wayPoints; }
void CityController::SetTerribleTree(::Entities::TerribleTree* tree) { _terribleTree = tree; }
void CityController::SetFog(Engine::SpriteRenderer* fog) { _fog = fog; }

std::vector<HouseController*> CityController::Houses() const
{
    std::vector<HouseController*> out;
    out.reserve(_houseControllers.size());
    for (const auto& ref : _houseControllers)
        if (auto* house = ref.Get())
            out.push_back(house);
    return out;
}

HouseController* CityController::GetHouse(HOUSES house) const
{
    for (const auto& ref : _houseControllers)
        if (auto* h = ref.Get(); h && h->GetHouseType() == house)
            return h;
    return nullptr;
}

std::vector<HouseController*> CityController::GetAliveHouses() const
{
    std::vector<HouseController*> out;
    for (auto* house : Houses())
        if (house->GetHP() > 0.0)
            out.push_back(house);
    return out;
}

// Complements GetAliveHouses(): exactly zero health counts as dead, and the main house is judged
// by health like the others in both lists.
std::vector<HouseController*> CityController::GetDeadHouses() const
{
    std::vector<HouseController*> out;
    for (auto* house : Houses())
        if (house->GetHP() <= 0.0)
            out.push_back(house);
    return out;
}

HouseController* CityController::GetSimpleRandomAliveHouse() const
{
    // Shuffles by giving each house a random key and sorting by it. With keys 0.7, 0.2 and 0.5 the
    // order is second, third, first; if the second house is dead, the third is returned.
    std::vector<std::pair<float, HouseController*>> keyed;
    for (auto* house : Houses())
        keyed.emplace_back(Engine::Random::Value(), house);
    // Compares the keys alone, so equal keys keep the city order instead of falling back to
    // pointer values.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [key, house] : keyed)
        if (house->GetHP() > 0.0 && !house->IsMain())
            return house;
    return nullptr;
}

HOUSES CityController::GetRandomAliveHouse() const
{
    const auto alive = GetAliveHouses();
    // An empty list has no valid index to draw, so it must be handled before the draw.
    if (alive.empty())
        return HOUSES::NONE;
    // Relies on Range leaving out its upper bound: three living houses give index 0, 1 or 2.
    // Unlike GetSimpleRandomAliveHouse(), this can pick the main house.
    return alive[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(alive.size())))]->GetHouseType();
}

HouseController* CityController::GetNearestHouseForAttack(Engine::Vector3 touchPosition) const
{
    HousesDistances distances;
    distances.InitializeHouseDistances(*this, touchPosition);
    const bool mainOpen = Utils::CitiesUtils::IsActiveMainHouseForDMG();
    for (const auto& record : distances.GetHousesDistance())
    {
        auto* house = GetHouse(record.house);
        if (!house)
            continue;
        // The main house is judged by the flag alone and its health is not read here; the other
        // houses need health above zero.
        if (house->IsMain() ? mainOpen : house->GetHP() > 0.0)
            return house;
    }
    return nullptr;
}

std::vector<std::pair<HouseController*, float>>
CityController::GetDistancesToHouses(Engine::Vector3 point,
                                     const std::function<bool(const HouseController&)>& match) const
{
    std::vector<std::pair<HouseController*, float>> out;
    for (auto* house : Houses())
    {
        // An empty function tests as false, so without a filter each house goes through.
        if (match && !match(*house))
            continue;
        const auto p = house->transform().position();
        const float dx = p.x - point.x;
        const float dy = p.y - point.y;
        const float dz = p.z - point.z;
        // Depth counts too: an offset of (3, 4, 0) gives 5, and (3, 4, 12) gives 13.
        out.emplace_back(house, std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return out;
}

void CityController::ReinitializeOffsetPositionForGhosts()
{
    const auto houses = Houses();
    // A city without houses leaves the earlier limits in place.
    if (houses.empty())
        return;
    // Starts from a real house rather than from zero: for houses at y -3 and -1 the upper limit
    // becomes -1, where a start at 0 would stay 0.
    Own().maxYposColliders = Own().minYposColliders = houses.front()->transform().position().y;
    for (auto* house : houses)
    {
        const float y = house->transform().position().y;
        Own().maxYposColliders = std::max(Own().maxYposColliders, y);
        Own().minYposColliders = std::min(Own().minYposColliders, y);
    }
}

void CityController::OnBegin()
{
    if (TimesOfDayController* clock = TimesOfDayController::Instance())
    {
        clock->AttachCity(this);
        // The fog is read once here, so SetFog() has to come before the city begins for the clock
        // to receive it.
        clock->AttachFog(_fog.Get(), SunriseFogColor);
    }
    Utils::ResourcesUtils::ClearCashedMoney();
}

void CityController::OnDestroy()
{
    if (_dreamsSpawnerCoroutine)
        StopRoutine(_dreamsSpawnerCoroutine);
}
