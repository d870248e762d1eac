#pragma once
// State of the city under attack: which world-map city it is, the hit-point records of its houses (built from a
// fixed roster per layout), the current target, the seconds spent on the attack, the destroyed-city count and a
// few persisted flags. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "Scripts/Dialogs/PrizeType.h"
#include "Scripts/Entities/Building.h"
#include "Scripts/Entities/CITIES.h"
#include "Scripts/Entities/CREATURES.h"
#include "Scripts/Entities/HOUSES.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}
namespace Setups
{
class KingdomConfigs;
}

namespace Utils
{
class CitiesUtils
{
public:
    using Building = Assets::Scripts::Entities::Building;
    using GlobalMapCity = GlobalMap::GlobalMapCity;

    /// Destroyed-city counts that open features.
    struct NecessaryCount
    {
        static constexpr int32_t ToShowSunriseWarning = 1;
        static constexpr int32_t ToOpenEquipmentSlots = 5;
        static constexpr int32_t ToOpenPremShop = 5;
        static constexpr int32_t ToOpenSkillUpgrades = 8;
        static constexpr int32_t ToShowWhiteHumans = 7;
        static constexpr int32_t ToOpenShamans = 20;
        static constexpr int32_t ToBuildGenerator = 1;
        static constexpr int32_t ToShowGoodDreamTutor = 3;
    };

    /// One row of the roster table: a layout, whether it has a main house, the divisor of the other houses'
    /// share and the houses in roster order (the main house first).
    struct Roster
    {
        CITIES city = CITIES::NONE;
        bool hasMainHouse = false;
        int32_t divisor = 1;
        std::vector<HOUSES> houses;
    };

    /// Seconds of one attack night.
    static constexpr int64_t MAXSeconds = 240;

    /// The roster of a layout, or null (CITY_2_4, NONE).
    static const Roster* FindRoster(CITIES city);
    static std::span<const Roster> Rosters();

    // ---- Set-up and current city ----
    /// Takes the world-map asset (GlobalMapUtils' one), then the current city, its roster and the white-vehicle
    /// count.
    static void Initialize();
    static void InitializeCurrentCity();
    /// The saved "City" once city (0, 0) is destroyed, else city (0, 0); saved again as current. A "City" that
    /// does not parse or names a city the map lacks falls back to city (0, 0) with a warning.
    static std::shared_ptr<GlobalMapCity> GetLastCompletedCity();
    /// firstCity = the world-map city (0, 0); true when it exists and has a destroy time.
    static bool IsFirstCityCompleted(std::shared_ptr<GlobalMapCity>& firstCity);
    static void InitializeBuildings();
    /// Builds the roster of the city's layout at the current level's hit points. A layout without a roster
    /// keeps the previous roster (logged as an error).
    static void InitializeCity(const GlobalMapCity& city);
    static void InitializeCountWhiteVehicles();
    /// Sets and saves "City" (kingdom id, "_", city id). A null city is refused with an error.
    static void SetCurrentCity(std::shared_ptr<GlobalMapCity> city);
    static const std::shared_ptr<GlobalMapCity>& CurrentCity() { return Own()._currentCity; }
    /// Sets without saving.
    static void CurrentCity(std::shared_ptr<GlobalMapCity> city) { Own()._currentCity = std::move(city); }

    // ---- House records and targeting ----
    /// The roster entry of that address; another address gives the entry at list position 1 (null when the
    /// roster has fewer than two entries).
    static std::shared_ptr<Building> GetHouse(HOUSES house);
    static const std::vector<std::shared_ptr<Building>>& GetBuildings() { return Own()._buildings; }
    static int32_t GetCountBuildingsOnCity();
    static bool IsMainHouseOnCity();
    static double GetAllHPBuildings();
    static bool IsMainHouseDestroyed();
    static bool IsActiveMainHouseForDMG();
    /// Damages the house unless it is the main house and another house stands. An address the roster lacks
    /// throws Engine::KeyNotFoundError and changes nothing.
    static void DecreaseBuildingsHP(HOUSES house, double dmg);
    static HOUSES GetNextBuildingForDMG();
    static HOUSES AttackedHouse() { return Own()._attackedHouse; }
    static void SetAttackedHouse(HOUSES house);
    static std::shared_ptr<Building> FindAttackedHouse();
    static void SwitchAttackedHouse();
    static void ClearAttackedHouse();
    static void ClearBuildingsStates();
    static void RestartCityAndReopenScene();

    // ---- Timers and counters ----
    static void SetTimeDestroyCurrentCity(int64_t time);
    static void InitializeTimeDestroyingCity();
    static void IncreaseDestroyTimeCurrentCity() { ++Own()._destroyTime; }
    static int64_t GetTimeDestroyCurrentCity() { return Own()._destroyTime; }
    static int64_t GetTimeDestroyingCity(int64_t kingdomId, int64_t cityId);
    static void SaveCityTimer(int64_t kingdomId, int64_t cityId, int64_t countSecond);
    static bool GetStateTutorFirstScene();
    static void SetStateTutorFirstScene(bool isComplited);
    static int64_t GetCountDestroyedCity() { return Own()._cityDestroyedCount; }
    static void IncreaseCountDestroyedCity();
    static int64_t GetCountWhiteVehicles() { return Own()._whiteVehiclesCount; }
    static void IncreaseCountWhiteVehicles();

    // ---- Level facts ----
    static bool IsCurrentLevelPlayedFirstTime();
    static bool IsCityCompleted(const GlobalMapCity& city);
    static Dialogs::PrizeType GetPrizeIfHas();
    static CREATURES GetCurrentCityCreature();

    /// The world-map asset taken at Initialize (null before).
    static const Setups::KingdomConfigs* GetKingdomConfigs() { return Own()._kingdomConfigs; }

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        std::shared_ptr<GlobalMapCity> _currentCity;
        int64_t _cityDestroyedCount = 0;
        const Setups::KingdomConfigs* _kingdomConfigs = nullptr;
        int64_t _destroyTime = 0;
        int64_t _whiteVehiclesCount = 0;
        std::vector<std::shared_ptr<Building>> _buildings;
        std::map<HOUSES, size_t> _dictionaryHouses;
        HOUSES _attackedHouse = HOUSES::NONE;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();

private:
    static void RebuildAddressMap();
};
} // namespace Utils
