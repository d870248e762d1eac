/*
 * Keeps the current city, its houses with their hit points, the attacked house and the city
 * counters. Initialize picks the city first, then builds its houses from a fixed roster and the
 * world-map configuration. Houses live in a list whose order decides who is attacked next, and a
 * map from address to list index speeds up lookups. Damage reaches the main house only after the
 * other houses have fallen. The working state sits in the game state, and the lasting parts are
 * also written to the data store.
 */
#include "Scripts/Utils/CitiesUtils.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Error.h"
#include "Engine/Log.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Entities/TimesOfDayController.h"
#include "Scripts/Setups/KingdomConfigs.h"
#include "Scripts/Utils/CreaturesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace Utils
{
namespace
{
constexpr const char* CityKey = "City";
constexpr const char* CityDestroyedKey = "CityDestroyed";
// Key of the current city's timer; the timers of single cities use the longer keys built by
// CityTimerKey.
constexpr const char* CityDestroyingTimeKey = "CityDestroyingTime_";
constexpr const char* TutorFirstSceneKey = "TutroFirstScene";
constexpr const char* WhiteVehiclesKey = "WHITE_VEHICLES";

// The single-precision 0.2 and 0.8 widened to double: the shares of the main house and of the other houses.
constexpr double MainHouseShare = static_cast<double>(0.2f);
constexpr double OtherHousesShare = static_cast<double>(0.8f);

using H = HOUSES;
constexpr H M = H::MAIN_HOME;

// The main house goes in front, so in a roster that has one the index 1 is the first ordinary
// house.
std::vector<HOUSES> Homes(std::initializer_list<int> numbers, bool withMain)
{
    std::vector<HOUSES> houses;
    if (withMain)
        houses.push_back(M);
    for (int n : numbers)
        houses.push_back(static_cast<HOUSES>(n));
    return houses;
}

// Each row gives the layout, whether it has a main house, the divisor for house hit points and the
// houses in attack order. The divisor is a value of its own, not the list length: CITY_2 divides
// by 20 but lists 21 houses. Built once, on the first call, so pointers and spans into it stay
// valid.
const std::vector<CitiesUtils::Roster>& RosterTable()
{
    static const std::vector<CitiesUtils::Roster> table = {
        {CITIES::CITY_1, true, 22,
         Homes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17, 18, 20, 22, 23, 24, 30}, true)},
        {CITIES::CITY_2, true, 20,
         Homes({1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 14, 15, 17, 18, 19, 20, 23, 24, 25, 28}, true)},
        {CITIES::CITY_3, true, 19, Homes({5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 18, 19, 22, 23, 24, 27, 30}, true)},
        {CITIES::CITY_4, true, 20,
         Homes({1, 5, 8, 9, 11, 12, 14, 15, 17, 18, 20, 21, 22, 23, 24, 25, 26, 28, 29}, true)},
        {CITIES::CITY_5, true, 19, Homes({2, 3, 5, 7, 8, 9, 12, 14, 16, 17, 19, 20, 22, 23, 24, 27, 28, 30}, true)},
        {CITIES::CITY_6, true, 18, Homes({1, 3, 4, 5, 7, 8, 10, 12, 13, 14, 20, 22, 23, 24, 25, 26, 27}, true)},
        {CITIES::CITY_7, true, 18, Homes({1, 8, 9, 12, 13, 14, 15, 16, 19, 20, 21, 22, 23, 25, 26, 27, 28}, true)},
        {CITIES::CITY_8, true, 16, Homes({1, 5, 7, 8, 9, 12, 14, 16, 17, 19, 22, 23, 26, 27, 28}, true)},
        {CITIES::CITY_9, true, 18, Homes({1, 4, 5, 6, 7, 8, 12, 13, 14, 16, 18, 20, 21, 25, 26, 27, 30}, true)},
        {CITIES::CITY_10, true, 17, Homes({2, 6, 7, 8, 9, 11, 14, 15, 16, 17, 21, 22, 23, 25, 27, 28}, true)},
        {CITIES::CITY_1_1, false, 3, Homes({17, 4, 3}, false)},
        {CITIES::CITY_1_2, false, 8, Homes({3, 4, 19, 15, 25, 26, 27, 28}, false)},
        {CITIES::CITY_1_3, true, 9, Homes({1, 2, 5, 7, 12, 20, 22, 23}, true)},
        {CITIES::CITY_2_1, false, 11, Homes({7, 14, 19, 21, 23, 20, 24, 25, 26, 27, 17}, false)},
        {CITIES::CITY_2_2, false, 16, Homes({3, 1, 8, 9, 20, 23, 15, 22, 5, 12, 17, 25, 28, 11, 26, 29}, false)},
        {CITIES::CITY_2_3, true, 18, Homes({1, 8, 9, 12, 13, 14, 15, 16, 19, 20, 21, 22, 23, 25, 26, 27, 28}, true)},
        {CITIES::CITY_3_1, false, 22,
         Homes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, false)},
        {CITIES::CITY_3_2, false, 19,
         Homes({1, 30, 5, 6, 7, 8, 9, 10, 13, 14, 18, 23, 24, 19, 12, 15, 22, 27, 16}, false)},
        {CITIES::CITY_3_3, true, 22,
         Homes({1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 14, 15, 17, 18, 19, 20, 23, 24, 25, 28}, true)},
        {CITIES::CITY_4_1, false, 18, Homes({1, 4, 5, 6, 7, 8, 12, 13, 14, 16, 18, 20, 21, 25, 26, 27, 29, 30}, false)},
        {CITIES::CITY_4_2, false, 22,
         Homes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17, 18, 20, 22, 23, 24, 29, 30}, false)},
        {CITIES::CITY_4_3, true, 19, Homes({2, 3, 5, 7, 8, 9, 12, 14, 16, 17, 19, 20, 22, 23, 24, 27, 28, 30}, true)},
    };
    return table;
}

bool ParseInt(std::string_view text, int32_t& out)
{
    // std::from_chars does not accept a leading plus sign, so it is dropped first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // The whole text has to be consumed: "12" passes, while "12x", an empty text and a number
    // beyond int32_t fail. Since "12x" still writes 12 to out, callers must look at the result
    // first.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Kingdom 1 and city 2 give "CityDestroyingTime_k1c2".
std::string CityTimerKey(int64_t kingdomId, int64_t cityId)
{
    return "CityDestroyingTime_k" + std::to_string(kingdomId) + "c" + std::to_string(cityId);
}
} // namespace

// The reference belongs to the current game state, so it is fetched anew on each use instead of
// being kept.
CitiesUtils::State& CitiesUtils::Own() { return Core::State().cities; }

// Returns null for a layout without a row; InitializeCity then keeps the houses it has.
const CitiesUtils::Roster* CitiesUtils::FindRoster(CITIES city)
{
    for (const auto& row : RosterTable())
        if (row.city == city)
            return &row;
    return nullptr;
}

std::span<const CitiesUtils::Roster> CitiesUtils::Rosters() { return RosterTable(); }

// ---- Set-up and current city ----

void CitiesUtils::Initialize()
{
    // The order matters: the houses are sized from this configuration and chosen by the current
    // city, so both must be set before InitializeBuildings.
    Own()._kingdomConfigs = GlobalMapUtils::KingdomConfigsAsset();
    InitializeCurrentCity();
    InitializeBuildings();
    InitializeCountWhiteVehicles();
}

void CitiesUtils::InitializeCurrentCity()
{
    Own()._cityDestroyedCount = Core::State().data.GetLong(CityDestroyedKey);
    // Called for its side effect of setting the current city; the result is not needed.
    GetLastCompletedCity();
}

// More than a getter: it chooses the current city, stores it and saves it. The saved city counts
// only once city 0_0 has been destroyed by the player; before that the game stays in 0_0. Returns
// null only if the map has no city 0_0.
std::shared_ptr<GlobalMap::GlobalMapCity> CitiesUtils::GetLastCompletedCity()
{
    std::shared_ptr<GlobalMapCity> firstCity;
    if (IsFirstCityCompleted(firstCity))
    {
        std::string saved = Core::State().data.GetString(CityKey);
        std::shared_ptr<GlobalMapCity> city;
        auto separator = saved.find('_');
        int32_t kingdomId = 0;
        int32_t cityId = 0;
        // Exactly one underscore with a number on each side is accepted: "3_12" gives kingdom 3
        // and city 12, while "3", "3_1_2" and "a_1" fail.
        bool parsed = separator != std::string::npos && saved.find('_', separator + 1) == std::string::npos &&
                      ParseInt(std::string_view(saved).substr(0, separator), kingdomId) &&
                      ParseInt(std::string_view(saved).substr(separator + 1), cityId);
        if (parsed)
            city = GlobalMapUtils::GetGlobalMapCity(kingdomId, cityId);
        if (!city)
        {
            Engine::Log::Warning("[CitiesUtils] the saved city \"" + saved +
                                 (parsed ? "\" is not on the world map" : "\" cannot be read") +
                                 "; starting from city 0_0");
            // Cannot be null here, because IsFirstCityCompleted returned true only after finding
            // it.
            city = firstCity;
        }
        Own()._currentCity = city;
    }
    else
        Own()._currentCity = firstCity;

    // Saves the choice again, so after a fallback the unusable saved value is replaced by "0_0".
    if (Own()._currentCity)
        SetCurrentCity(Own()._currentCity);
    else
        Engine::Log::Error("[CitiesUtils] the world map has no city 0_0; no current city");
    return Own()._currentCity;
}

// Fills firstCity even when it returns false; GetLastCompletedCity uses it as the starting city in
// that case.
bool CitiesUtils::IsFirstCityCompleted(std::shared_ptr<GlobalMapCity>& firstCity)
{
    firstCity = GlobalMapUtils::GetGlobalMapCity(0, 0);
    return firstCity && firstCity->DestroyByPlayerTime != 0;
}

void CitiesUtils::InitializeBuildings()
{
    if (!Own()._currentCity)
    {
        Engine::Log::Error("[CitiesUtils] no current city; the house roster is not built");
        return;
    }
    InitializeCity(*Own()._currentCity);
    for (auto& building : Own()._buildings)
        building->Initialize(0.0);
    // In a city without a main house this marks the entry at list position 1; nothing reads the flag.
    if (auto main = GetHouse(HOUSES::MAIN_HOME))
        main->SetMainHouse();
}

void CitiesUtils::InitializeCity(const GlobalMapCity& city)
{
    const Roster* roster = FindRoster(city.RelatedCity());
    if (!roster)
    {
        Engine::Log::Error("[CitiesUtils] the layout " + Engine::EnumName(city.RelatedCity()) + " of city " +
                           std::to_string(city.ParentKingdomId()) + "_" + std::to_string(city.Id()) +
                           " has no house roster; the previous houses are kept");
        // The list is unchanged, so the rebuilt map leads to the same houses as before.
        RebuildAddressMap();
        return;
    }
    const Setups::KingdomConfigs* configs =
        Own()._kingdomConfigs ? Own()._kingdomConfigs : GlobalMapUtils::KingdomConfigsAsset();
    // Thrown before the list is touched, so the earlier houses survive the error.
    if (!configs)
        throw Engine::InvalidOperationError("CitiesUtils: no world-map configuration to size the houses");

    double allHP = configs->GetCityAllHP();
    std::vector<std::shared_ptr<Building>> buildings;
    buildings.reserve(roster->houses.size());
    for (HOUSES address : roster->houses)
    {
        // With 1000 hit points in all and the CITY_1 divisor 22, the main house gets about 200 and
        // each other house floor(800 / 22) = 36. Because of the rounding and the separate divisor,
        // the houses need not add up to the total.
        double hp = address == HOUSES::MAIN_HOME
                        ? allHP * MainHouseShare
                        : std::floor(allHP * OtherHousesShare / static_cast<double>(roster->divisor));
        buildings.push_back(std::make_shared<Building>(hp, address, CREATURES::NONE));
    }
    Own()._buildings = std::move(buildings);
    // The map stores list indices, so it has to be rebuilt whenever the list is replaced; old
    // indices could point past the end of a shorter list.
    RebuildAddressMap();
}

void CitiesUtils::RebuildAddressMap()
{
    std::map<HOUSES, size_t> map;
    // emplace keeps the first index if an address appears twice, so lookups find the earlier
    // house.
    for (size_t i = 0; i < Own()._buildings.size(); ++i)
        map.emplace(Own()._buildings[i]->GetAddress(), i);
    Own()._dictionaryHouses = std::move(map);
}

void CitiesUtils::InitializeCountWhiteVehicles()
{
    Own()._whiteVehiclesCount = Core::State().data.GetLong(WhiteVehiclesKey);
}

void CitiesUtils::SetCurrentCity(std::shared_ptr<GlobalMapCity> city)
{
    if (!city)
    {
        Engine::Log::Error("[CitiesUtils] SetCurrentCity needs a city; the current city is kept");
        return;
    }
    Own()._currentCity = std::move(city);
    // Written as kingdom, underscore, city, which is the form GetLastCompletedCity reads back.
    Core::State().data.SetString(CityKey, std::to_string(Own()._currentCity->ParentKingdomId()) + "_" +
                                              std::to_string(Own()._currentCity->Id()));
}

// ---- House records and targeting ----

std::shared_ptr<Assets::Scripts::Entities::Building> CitiesUtils::GetHouse(HOUSES house)
{
    if (auto it = Own()._dictionaryHouses.find(house); it != Own()._dictionaryHouses.end())
        return Own()._buildings[it->second];
    // An address outside the roster falls back to the second list entry, or null with fewer than
    // two houses, so the returned house may have another address than the one asked for.
    return Own()._buildings.size() > 1 ? Own()._buildings[1] : nullptr;
}

int32_t CitiesUtils::GetCountBuildingsOnCity() { return static_cast<int32_t>(Own()._buildings.size()); }

bool CitiesUtils::IsMainHouseOnCity() { return Own()._dictionaryHouses.count(HOUSES::MAIN_HOME) != 0; }

// Houses below zero are left out so that excess damage does not lower the sum: 40, -5 and 10 give
// 50.
double CitiesUtils::GetAllHPBuildings()
{
    double sum = 0.0;
    for (const auto& building : Own()._buildings)
        if (building->GetHP() > 0.0)
            sum += building->GetHP();
    return sum;
}

// Without a main house the city counts as destroyed when no house has hit points left, which also
// holds for an empty list.
bool CitiesUtils::IsMainHouseDestroyed()
{
    if (auto it = Own()._dictionaryHouses.find(HOUSES::MAIN_HOME); it != Own()._dictionaryHouses.end())
        return Own()._buildings[it->second]->GetHP() <= 0.0;
    return GetAllHPBuildings() <= 0.0;
}

// True once the ordinary houses are all down, and also when there are none.
bool CitiesUtils::IsActiveMainHouseForDMG()
{
    for (const auto& building : Own()._buildings)
        if (building->GetAddress() != HOUSES::MAIN_HOME && building->GetHP() > 0.0)
            return false;
    return true;
}

void CitiesUtils::DecreaseBuildingsHP(HOUSES house, double dmg)
{
    // A hit on the main house while another house stands is dropped silently; the caller gets no
    // sign of it.
    if (house == HOUSES::MAIN_HOME && !IsActiveMainHouseForDMG())
        return;
    auto it = Own()._dictionaryHouses.find(house);
    // Unlike GetHouse, there is no substitute house here: damage to an address outside the roster
    // throws.
    if (it == Own()._dictionaryHouses.end())
        throw Engine::KeyNotFoundError("The given key '" + Engine::EnumName(house) +
                                       "' was not present in the dictionary.");
    Own()._buildings[it->second]->MakeDamage(dmg);
}

// Returns the first standing house in roster order. NONE means that the ordinary houses are down;
// it says nothing about the main house, which may still stand.
HOUSES CitiesUtils::GetNextBuildingForDMG()
{
    for (const auto& building : Own()._buildings)
        if (building->GetAddress() != HOUSES::MAIN_HOME && building->GetHP() > 0.0)
            return building->GetAddress();
    return HOUSES::NONE;
}

void CitiesUtils::SetAttackedHouse(HOUSES house)
{
    // Stored before any check, so the target changes even without an attack scene or for a house
    // outside the roster, such as NONE.
    Own()._attackedHouse = house;
    // With the house in the roster, the attack scene's controller turns the spirit's fireballs to it; outside the
    // attack scene there is nobody to tell.
    auto* scene = SceneController::instance.Get();
    if (!scene)
        return;
    for (const auto& building : Own()._buildings)
        if (building->GetAddress() == house)
        {
            scene->SetBulletPositionForPlayer(house);
            return;
        }
}

// Takes the first standing ordinary house and falls back to the main house, whatever its hit
// points. Null is possible only in a city without a main house whose houses are all down.
std::shared_ptr<Assets::Scripts::Entities::Building> CitiesUtils::FindAttackedHouse()
{
    std::shared_ptr<Building> mainHouse;
    for (const auto& building : Own()._buildings)
    {
        if (building->GetAddress() == HOUSES::MAIN_HOME)
        {
            mainHouse = building;
            continue;
        }
        if (building->GetHP() > 0.0)
            return building;
    }
    return mainHouse;
}

// If FindAttackedHouse finds nothing, the previous target stays.
void CitiesUtils::SwitchAttackedHouse()
{
    if (auto building = FindAttackedHouse())
        SetAttackedHouse(building->GetAddress());
}

void CitiesUtils::ClearAttackedHouse()
{
    // In a roster with a main house, index 1 is the first ordinary house, so CITY_1 starts again
    // at house 1.
    SetAttackedHouse(Own()._buildings.size() > 1 ? Own()._buildings[1]->GetAddress() : HOUSES::NONE);
}

void CitiesUtils::ClearBuildingsStates()
{
    // The houses are reset before the target, so the attack scene is told about a house in its
    // fresh state.
    for (auto& building : Own()._buildings)
        building->Initialize(0.0);
    ClearAttackedHouse();
}

void CitiesUtils::RestartCityAndReopenScene()
{
    // The timer, the houses, the clock if there is one and the money are all settled before the
    // scene is loaded, so the reopened scene starts from the reset state.
    SetTimeDestroyCurrentCity(0);
    ClearBuildingsStates();
    if (auto* clock = TimesOfDayController::Instance())
        clock->Clear();
    ResourcesUtils::SaveMoneyData();
    Core::Context::SceneManager::LoadScene(SCENES_TYPE::HOME);
}

// ---- Timers and counters ----

void CitiesUtils::SetTimeDestroyCurrentCity(int64_t time)
{
    // The field and the data store are changed together; InitializeTimeDestroyingCity reads the
    // stored value back into the field.
    Own()._destroyTime = time;
    Core::State().data.SetLong(CityDestroyingTimeKey, time);
}

// Initialize does not call this, so the stored timer reaches the field only through a separate
// call.
void CitiesUtils::InitializeTimeDestroyingCity()
{
    Own()._destroyTime = Core::State().data.GetLong(CityDestroyingTimeKey);
}

int64_t CitiesUtils::GetTimeDestroyingCity(int64_t kingdomId, int64_t cityId)
{
    return Core::State().data.GetLong(CityTimerKey(kingdomId, cityId));
}

// Touches only the data store, not the current city's timer field.
void CitiesUtils::SaveCityTimer(int64_t kingdomId, int64_t cityId, int64_t countSecond)
{
    Core::State().data.SetLong(CityTimerKey(kingdomId, cityId), countSecond);
}

// Only the stored value 1 counts as completed.
bool CitiesUtils::GetStateTutorFirstScene() { return Core::State().data.GetLong(TutorFirstSceneKey) == 1; }

void CitiesUtils::SetStateTutorFirstScene(bool isComplited)
{
    Core::State().data.SetLong(TutorFirstSceneKey, isComplited ? 1 : 0);
}

void CitiesUtils::IncreaseCountDestroyedCity()
{
    ++Own()._cityDestroyedCount;
    // Stored before the broadcast, so listeners that read the count get the new one.
    Core::State().data.SetLong(CityDestroyedKey, Own()._cityDestroyedCount);
    CodeBase::ApplicationLibrary::Common::Messenger::Broadcast(
        CodeBase::ApplicationLibrary::Common::MessengerKeys::ON_KILLED_CITIES_COUNT_CHANGE);
}

void CitiesUtils::IncreaseCountWhiteVehicles()
{
    ++Own()._whiteVehiclesCount;
    Core::State().data.SetLong(WhiteVehiclesKey, Own()._whiteVehiclesCount);
}

// ---- Level facts ----

bool CitiesUtils::IsCurrentLevelPlayedFirstTime()
{
    // Without a current city the answer is false, so GetPrizeIfHas offers no prize then.
    return Own()._currentCity && Own()._currentCity->DestroyByPlayerTime == 0;
}

bool CitiesUtils::IsCityCompleted(const GlobalMapCity& city) { return city.DestroyByPlayerTime != 0; }

Dialogs::PrizeType CitiesUtils::GetPrizeIfHas()
{
    // A replayed level gives no prize, even one of the three listed below.
    if (!IsCurrentLevelPlayedFirstTime())
        return Dialogs::PrizeType::NONE;
    switch (GlobalMapUtils::CurrentLevelGlobalId())
    {
    case 4:
        return Dialogs::PrizeType::BASIC_NECKLACE;
    case 10:
        return Dialogs::PrizeType::SECOND_STAFF;
    case 14:
        return Dialogs::PrizeType::BASIC_CATCHER;
    default:
        return Dialogs::PrizeType::NONE;
    }
}

CREATURES CitiesUtils::GetCurrentCityCreature()
{
    // Only boss levels have a creature to catch; other levels, or no current city, give NONE.
    if (Own()._currentCity && Own()._currentCity->IsBossLevel())
        return CreaturesUtils::GetNextCreatureForCatching();
    return CREATURES::NONE;
}

} // namespace Utils
