#pragma once
// Root component of a city template: the city's houses in city order, its crowd and way points, its fog and,
// in some cities, a terrible tree.
#include <functional>
#include <utility>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Scripts/Crowd/Point.h"
#include "Scripts/Entities/HOUSES.h"

namespace Engine
{
class SpriteRenderer;
class GameObject;
} // namespace Engine

class HouseController;
class CrowController;
class WayPointController;
namespace Entities
{
class TerribleTree;
}

class CityController : public Engine::Behaviour
{
public:
    /// The houses in city order (only those still alive as objects).
    std::vector<HouseController*> Houses() const;
    /// The first house with that address, or null.
    HouseController* GetHouse(HOUSES house) const;
    std::vector<HouseController*> GetAliveHouses() const;
    std::vector<HouseController*> GetDeadHouses() const;
    /// In a random order, the first living house that is not the main house, or null.
    HouseController* GetSimpleRandomAliveHouse() const;
    /// A uniformly drawn living house's address; NONE when none lives.
    HOUSES GetRandomAliveHouse() const;
    /// Nearest by x/y distance: a living non-main house, or the main house while it may take damage; null when
    /// none qualifies.
    HouseController* GetNearestHouseForAttack(Engine::Vector3 touchPosition) const;
    /// (house, 3D distance) for every house passing `match` (all when empty), nearest first.
    std::vector<std::pair<HouseController*, float>>
    GetDistancesToHouses(Engine::Vector3 point, const std::function<bool(const HouseController&)>& match = {}) const;
    /// Sets both static limits to the highest and lowest house y of the city.
    void ReinitializeOffsetPositionForGhosts();

    ::CrowController* CrowController() const { return _crowController.Get(); }
    ::WayPointController* WayPointController() const { return _wayPointController.Get(); }
    ::Entities::TerribleTree* CityTerribleTree() const { return _terribleTree.Get(); }
    Engine::SpriteRenderer* GetFog() const { return _fog.Get(); }

    // Scene wiring (set by the city template).
    void AddHouse(HouseController& house);
    void SetCrowController(::CrowController* crowd);
    void SetWayPointController(::WayPointController* wayPoints);
    void SetTerribleTree(::Entities::TerribleTree* tree);
    void SetFog(Engine::SpriteRenderer* fog);

    /// The fog's colour once the sun is up.
    static constexpr Engine::Color SunriseFogColor{0.723f, 0.586f, 0.726f, 1.0f};

    Engine::Vector3 GatePosition{};

    /// The street the vehicles drive along: where they appear, where the white one stops, where they drive to,
    /// and the way points their passengers and healers walk in along.
    struct Street
    {
        Engine::Ref<Engine::GameObject> start;
        Engine::Ref<Engine::GameObject> whiteTarget;
        Engine::Ref<Engine::GameObject> end;
        Point crowdPath;
    };
    const Street& VehiclesStreet() const { return _vehiclesStreet; }
    void SetVehiclesStreet(Street street) { _vehiclesStreet = std::move(street); }

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        float maxYposColliders = 0.0f;
        float minYposColliders = 0.0f;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();

protected:
    void OnBegin() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<HouseController>> _houseControllers;
    Engine::Ref<::CrowController> _crowController;
    Engine::Ref<::WayPointController> _wayPointController;
    Engine::Ref<::Entities::TerribleTree> _terribleTree;
    Engine::Ref<Engine::SpriteRenderer> _fog;
    Engine::RoutineHandle _dreamsSpawnerCoroutine{};
    Street _vehiclesStreet;
};
