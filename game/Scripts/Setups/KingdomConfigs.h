#pragma once
// The world map's configuration: kingdoms and their cities, how city hit points and money grow with the global
// level, and the passive income of captured cities. Loaded from assets/config/KingdomConfigs.json; the game
// reads ConfigWorkingClone.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/ConfigAsset.h"
#include "Scripts/Setups/CityConfig.h"
#include "Scripts/Setups/KingdomConfig.h"

namespace Setups
{
class KingdomConfigs : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/KingdomConfigs.json";

    /// A fallback list of one kingdom with cities (0, 0) and (0, 1), so that a game without its asset still has
    /// a first city to attack.
    KingdomConfigs();

    /// The asset over the class defaults. A missing file gives the defaults (and one warning); a malformed file
    /// or field, or a list that fails Validate, throws Engine::ConfigError naming the file and the field.
    static KingdomConfigs Load();
    /// Reads the fields and checks the result with Validate; a rejected file changes nothing.
    void Read(Engine::ConfigReader& reader) override;
    /// Throws Engine::ConfigError ("<file>: <field path>: <problem>") unless: the hit-point and money factors
    /// are positive and finite; the working list holds city (0, 0); kingdom ids are unique and not negative;
    /// within a kingdom city ids are unique and not negative; every city names its own kingdom; and every city's
    /// layout has a house roster (the row is named in the message).
    void Validate(const std::string& file) const;

    /// Every city of every kingdom of the working list, kingdoms in list order, cities in their order.
    std::vector<CityConfig> GetAllCities() const;
    /// The first kingdom with that id, or null.
    const KingdomConfig* GetKingdomConfig(int32_t kingdomId) const;
    /// That kingdom's first city with that id, or null.
    const CityConfig* GetCityConfig(int32_t kingdomId, int32_t cityId) const;

    /// _initialAllHp x (_allHpMultiplierPerLevel x (CurrentLevelGlobalId + 1)).
    double GetCityAllHP() const;
    /// floor(_initialAllMoney x (_allMoneyMultiplierPerLevel x (CurrentLevelGlobalId + 1))).
    double GetCityAllMoney() const;

    // City hit points and money.
    double _initialAllHp = 9000.0;
    double _allHpMultiplierPerLevel = 1.0;
    double _initialAllMoney = 300.0;
    double _allMoneyMultiplierPerLevel = 1.0;

    // Passive income of captured cities (the world map): per cycle of TimerCycle + CoefTimerLevel x income level
    // seconds, floor(star coefficient x (CoefMoneyLevel x income level + MoneyForCycle)).
    float TimerCycle = 60.0f;
    int32_t MoneyForCycle = 10;
    int32_t TimeOutMax = 480;
    float CoefOneStar = 1.0f;
    float CoefTwoStar = 1.5f;
    float CoefThreeStar = 2.0f;
    float CoefTimerLevel = 5.0f;
    float CoefMoneyLevel = 5.0f;

    /// The authored list; the game does not read it.
    std::vector<KingdomConfig> _kingdomConfigs;
    /// The list the game reads.
    std::vector<KingdomConfig> ConfigWorkingClone;

private:
    void ReadFields(Engine::ConfigReader& reader);
};
} // namespace Setups
