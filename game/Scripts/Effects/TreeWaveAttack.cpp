#include "Scripts/Effects/TreeWaveAttack.h"

#include <cstddef>
#include <utility>

#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/Utils/CitiesUtils.h"

namespace Effects
{
namespace
{
/// The city's house at the entry's list position (by address when the list has changed since).
HouseController* HouseOf(const CityController& city, const std::vector<HouseController*>& houses,
                         const HouseDistance& entry)
{
    const auto place = static_cast<size_t>(entry.listElementPlace);
    if (entry.listElementPlace >= 0 && place < houses.size() && houses[place]->GetHouseType() == entry.house)
        return houses[place];
    return city.GetHouse(entry.house);
}

void HitHouse(HouseController& house, double damage)
{
    if (!house.GetBuilding())
        return; // a house outside the roster takes no part
    Utils::CitiesUtils::DecreaseBuildingsHP(house.GetHouseType(), damage);
    // A house the wave has just destroyed is not made the target of the spirit.
    if (house.GetHP() > 0.0)
        house.Select(false);
}
/// One step of the wave: the houses [first, end) of the list within reach.
void HitHouses(CityController& city, const std::vector<HouseDistance>& houses, size_t first, size_t end, double damage,
               float maxDistance)
{
    const std::vector<HouseController*> cityHouses = city.Houses();
    for (size_t i = first; i < end; ++i)
    {
        const HouseDistance& entry = houses[i];
        if (entry.distance > static_cast<double>(maxDistance))
            continue;
        HouseController* house = HouseOf(city, cityHouses, entry);
        if (house && house->GetHP() > 0.0)
            HitHouse(*house, damage);
    }
}
} // namespace

Engine::RoutineHandle TreeWaveAttack::WaveAttack(Engine::Behaviour& host, CityController* city,
                                                 Engine::Vector3 treePosition, float waveStepDuration, double damage,
                                                 float maxDistance, int affectedHousesPerStep)
{
    if (affectedHousesPerStep < 1)
    {
        Engine::Log::Error("[TreeWaveAttack] WaveAttack: ArgumentOutOfRangeException: affectedHousesPerStep: "
                           "Valid range: from 1 to int.MaxValue");
        return {};
    }
    if (!city)
        return {};
    HousesDistances distances;
    distances.InitializeHouseDistances(*city, treePosition);
    return host.StartRoutine(WaveAttackRoutine(Engine::Ref<CityController>(city), distances.GetHousesDistance(),
                                               waveStepDuration, damage, maxDistance, affectedHousesPerStep));
}

Engine::Routine TreeWaveAttack::WaveAttackRoutine(Engine::Ref<CityController> city, std::vector<HouseDistance> houses,
                                                  float waveStepDuration, double damage, float maxDistance,
                                                  int affectedHousesPerStep)
{
    // The routine is a lambda without captures (its arguments live in its frame): clang cannot lower a static
    // coroutine under its function-type sanitizer with coverage, and a member call is not instrumented.
    return [](Engine::Ref<CityController> target, std::vector<HouseDistance> list, float stepDuration, double hit,
              float reach, int perStep) -> Engine::Routine {
        const size_t step = static_cast<size_t>(perStep < 1 ? 1 : perStep);
        for (size_t first = 0; first < list.size(); first += step)
        {
            CityController* current = target.Get();
            if (!current)
                co_return; // the city was replaced while the wave ran
            const size_t end = first + step < list.size() ? first + step : list.size();
            HitHouses(*current, list, first, end, hit, reach);
            if (end - first == step)
                co_await Engine::WaitSeconds{stepDuration};
        }
        co_await Engine::NextFrame{};
    }(std::move(city), std::move(houses), waveStepDuration, damage, maxDistance, affectedHousesPerStep);
}
} // namespace Effects
