/*
 * Holds the world map's kingdoms and cities and works out a level's total hit points and money. A
 * new object starts with a small built-in map; Read fills a copy, validates it and replaces the
 * object only on success. Validation and lookups work on ConfigWorkingClone, not on
 * _kingdomConfigs, and the lookups count on the unique ids that Validate enforces. The totals ask
 * GlobalMapUtils for the current level on each call, so they follow it without being stored.
 */
#include "Scripts/Setups/KingdomConfigs.h"

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"

namespace Setups
{
namespace
{
// An empty file name falls back to "KingdomConfigs", so a config that came from no file still
// gives a readable message.
[[noreturn]] void Fail(const std::string& file, const std::string& path, const std::string& problem)
{
    throw Engine::ConfigError((file.empty() ? std::string("KingdomConfigs") : file) + ": " + path + ": " + problem);
}

// The isfinite test is needed as well as the comparison, because NaN <= 0 is false and would pass.
void CheckFactor(const std::string& file, const char* name, double value)
{
    if (!std::isfinite(value) || value <= 0.0)
        Fail(file, name, "must be a positive number (it is " + std::to_string(value) + ")");
}

// The parent is fixed at 0, so this suits only cities listed in kingdom 0.
CityConfig MakeCity(int32_t id, CITIES layout)
{
    CityConfig city;
    city.Id = id;
    city.ParentKindgomId = 0;
    city.RelatedCity = layout;
    return city;
}
} // namespace

// City 0 of kingdom 0 must stay in this map: Validate demands it, and these rows are what gets
// checked when a file sets no ConfigWorkingClone.
KingdomConfigs::KingdomConfigs()
{
    KingdomConfig kingdom;
    kingdom.Id = 0;
    kingdom._citiesConfigs = {MakeCity(0, CITIES::CITY_1_1), MakeCity(1, CITIES::CITY_1_2)};
    ConfigWorkingClone.push_back(std::move(kingdom));
}

KingdomConfigs KingdomConfigs::Load()
{
    KingdomConfigs config;
    config.LoadAsset(AssetPath);
    return config;
}

void KingdomConfigs::Read(Engine::ConfigReader& reader)
{
    // Read and check a copy, so that a rejected file leaves this asset as it was.
    KingdomConfigs loaded(*this);
    loaded.ReadFields(reader);
    loaded.Validate(reader.file());
    *this = std::move(loaded);
}

void KingdomConfigs::ReadFields(Engine::ConfigReader& reader)
{
    reader.Field("_initialAllHp", _initialAllHp)
        .Field("_allHpMultiplierPerLevel", _allHpMultiplierPerLevel)
        .Field("_initialAllMoney", _initialAllMoney)
        .Field("_allMoneyMultiplierPerLevel", _allMoneyMultiplierPerLevel)
        .Field("TimerCycle", TimerCycle)
        .Field("MoneyForCycle", MoneyForCycle)
        .Field("TimeOutMax", TimeOutMax)
        .Field("CoefOneStar", CoefOneStar)
        .Field("CoefTwoStar", CoefTwoStar)
        .Field("CoefThreeStar", CoefThreeStar)
        .Field("CoefTimerLevel", CoefTimerLevel)
        .Field("CoefMoneyLevel", CoefMoneyLevel)
        .Field("_kingdomConfigs", _kingdomConfigs)
        .Field("ConfigWorkingClone", ConfigWorkingClone);
}

void KingdomConfigs::Validate(const std::string& file) const
{
    CheckFactor(file, "_initialAllHp", _initialAllHp);
    CheckFactor(file, "_allHpMultiplierPerLevel", _allHpMultiplierPerLevel);
    CheckFactor(file, "_initialAllMoney", _initialAllMoney);
    CheckFactor(file, "_allMoneyMultiplierPerLevel", _allMoneyMultiplierPerLevel);
    if (!std::isfinite(TimerCycle) || TimerCycle <= 0.0f)
        Fail(file, "TimerCycle", "must be a positive number of seconds");
    if (TimeOutMax < 0)
        Fail(file, "TimeOutMax", "cannot be negative");
    if (MoneyForCycle < 0)
        Fail(file, "MoneyForCycle", "cannot be negative");
    // Zero is allowed for these, unlike for the factors checked above.
    const std::pair<const char*, float> coefficients[] = {{"CoefOneStar", CoefOneStar},
                                                          {"CoefTwoStar", CoefTwoStar},
                                                          {"CoefThreeStar", CoefThreeStar},
                                                          {"CoefTimerLevel", CoefTimerLevel},
                                                          {"CoefMoneyLevel", CoefMoneyLevel}};
    for (const auto& [field, value] : coefficients)
        if (!std::isfinite(value) || value < 0.0f)
            Fail(file, field, "must be a finite number, 0 or more");

    // Shared by the whole loop, so kingdom ids must be unique across the map. They need not be
    // consecutive or match the index k.
    std::set<int32_t> kingdomIds;
    bool hasFirstCity = false;
    for (size_t k = 0; k < ConfigWorkingClone.size(); ++k)
    {
        const KingdomConfig& kingdom = ConfigWorkingClone[k];
        std::string kingdomPath = "ConfigWorkingClone[" + std::to_string(k) + "]";
        if (kingdom.Id < 0)
            Fail(file, kingdomPath + ".Id", "a kingdom id cannot be negative");
        if (!kingdomIds.insert(kingdom.Id).second)
            Fail(file, kingdomPath + ".Id", "kingdom " + std::to_string(kingdom.Id) + " is listed twice");

        // A fresh set per kingdom makes city ids unique only within it: kingdoms 0 and 1 may both
        // have a city 0, but kingdom 0 may not have two.
        std::set<int32_t> cityIds;
        for (size_t c = 0; c < kingdom._citiesConfigs.size(); ++c)
        {
            const CityConfig& city = kingdom._citiesConfigs[c];
            std::string cityPath = kingdomPath + "._citiesConfigs[" + std::to_string(c) + "]";
            std::string row = " (kingdom " + std::to_string(kingdom.Id) + ", city " + std::to_string(city.Id) + ")";
            if (city.Id < 0)
                Fail(file, cityPath + ".Id", "a city id cannot be negative" + row);
            if (!cityIds.insert(city.Id).second)
                Fail(file, cityPath + ".Id", "the city is listed twice" + row);
            // KingdomConfig::Read has already filled in a parent id that the row left out, so a
            // mismatch from a file means the row names another kingdom.
            if (city.ParentKindgomId != kingdom.Id)
                Fail(file, cityPath + ".ParentKindgomId",
                     "names kingdom " + std::to_string(city.ParentKindgomId) + " but is listed in kingdom " +
                         std::to_string(kingdom.Id) + row);
            if (!Utils::CitiesUtils::FindRoster(city.RelatedCity))
                Fail(file, cityPath + ".RelatedCity",
                     "the layout " + Engine::EnumName(city.RelatedCity) + " has no house roster" + row);
            if (kingdom.Id == 0 && city.Id == 0)
                hasFirstCity = true;
        }
    }
    // This also rejects an empty map, for which the loops above find nothing to complain about.
    if (!hasFirstCity)
        Fail(file, "ConfigWorkingClone", "the world map has no city 0 of kingdom 0, where every game starts");
}

// Returns copies in kingdom order, then city order. City ids can repeat between kingdoms, so
// identify an entry by its ParentKindgomId together with its Id.
std::vector<CityConfig> KingdomConfigs::GetAllCities() const
{
    std::vector<CityConfig> cities;
    for (const auto& kingdom : ConfigWorkingClone)
        cities.insert(cities.end(), kingdom._citiesConfigs.begin(), kingdom._citiesConfigs.end());
    return cities;
}

// The pointer refers into ConfigWorkingClone, so it must not be kept across a new Read or beyond
// the life of this object. The same holds for GetCityConfig.
const KingdomConfig* KingdomConfigs::GetKingdomConfig(int32_t kingdomId) const
{
    for (const auto& kingdom : ConfigWorkingClone)
        if (kingdom.Id == kingdomId)
            return &kingdom;
    return nullptr;
}

const CityConfig* KingdomConfigs::GetCityConfig(int32_t kingdomId, int32_t cityId) const
{
    const KingdomConfig* kingdom = GetKingdomConfig(kingdomId);
    if (!kingdom)
        return nullptr;
    for (const auto& city : kingdom->_citiesConfigs)
        if (city.Id == cityId)
            return &city;
    return nullptr;
}

namespace
{
/// CurrentLevelGlobalId + 1, formed in 32-bit integers (wrapping as the counter's type does).
int32_t LevelFactor()
{
    // Adding as unsigned avoids signed overflow, which is undefined: id 0 gives 1, and 2147483647
    // wraps to -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(Utils::GlobalMapUtils::CurrentLevelGlobalId()) + 1u);
}
} // namespace

// Growth is linear, not compounded, and the multiplier already counts on the first level. With an
// initial 100 and a multiplier of 1.5, level id 0 gives 100 * (1.5 * 1) = 150 and id 3 gives 100 *
// (1.5 * 4) = 600.
double KingdomConfigs::GetCityAllHP() const { return _initialAllHp * (_allHpMultiplierPerLevel * LevelFactor()); }

double KingdomConfigs::GetCityAllMoney() const
{
    // Same formula as the hit points, but rounded down once at the end to whole money: 10 * (1.25
    // * 3) = 37.5 becomes 37.
    return std::floor(_initialAllMoney * (_allMoneyMultiplierPerLevel * LevelFactor()));
}
} // namespace Setups
