#pragma once
// The four currencies (money, premium money, stars, dreams) in memory and in the store: adding and spending with
// range guards, refreshing the HUD counters and the bottom menu's dots, the money earned during the current
// attack, the one-time star award for cities already destroyed, and the free daily money pack's clock.
//
// In the attack scene (HOME) money grows in memory only; SaveMoneyData writes it when the scene is left, and
// ResourcesSaver writes it when the application pauses or quits.
#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/Core/AnalyticEvents.h"
#include "Scripts/Utils/ResourceType.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}
namespace GlobalMap
{
class GlobalMapCity;
}

namespace Utils
{
class ResourcesUtils
{
public:
    static constexpr const char* STR_MONEY = "Money";
    static constexpr const char* STR_PREM_MONEY = "PremMoney";
    static constexpr const char* STR_STARS = "Stars";
    static constexpr const char* STR_DREAMS = "Dreams";
    static constexpr const char* STR_STARS_INITIALIZED = "stars_initialized_";

    static constexpr double DailyPackMoney = 1000.0;
    /// One day in UTC ticks.
    static constexpr int64_t DailyPackCooldownTicks = 864'000'000'000;
    static constexpr const char* DailyPackExecutionTimeEntry = "daily_pack_money_execution_time";

    /// Loads the four balances.
    static void Initialize();

    static double GetResourceCount(ResourceType resourceType);
    /// Pays in that currency without checking the balance (callers check first), then updates the menu dots.
    static void SpendResource(ResourceType resourceType, double count);

    static void AddMoney(double money, AnalyticParams typeCategory, const std::string& idPlace, bool withPerks,
                         bool refreshCounter, bool refreshAnimated);
    /// Floors the balance at 0.
    static void DecreaseMoney(double money, bool refreshCounter);
    static void SaveMoneyData();
    /// Debug setter: a negative or non-finite value is ignored.
    static void SetMoney(double value);

    static void AddPremMoney(double premMoney, AnalyticParams category, const std::string& id);
    static void SpendPremMoney(double premMoney, AnalyticParams category, const std::string& id);

    static void AddStars(double stars);
    static void SpendStars(double stars);
    static void SetStars(double value);

    static void AddDreams(double dreams, bool refreshCounter);
    static void SpendDreams(double dreams);
    static void SetDreams(double value);

    static double GetMoney() { return Own()._money; }
    static double GetPremMoney() { return Own()._premMoney; }
    static double GetStars() { return Own()._stars; }
    static double GetDreams() { return Own()._dreams; }
    static double GetCashedMoney() { return Own()._cachedMoney; }
    static double GetMaxMoney() { return Own()._maxMoney; }

    static void ClearCashedMoney() { Own()._cachedMoney = 0.0; }
    static void AppendCashedMoney(double money) { Own()._cachedMoney += money; }

    /// The one-time star award for the cities already destroyed (once per install).
    static void InitializeStarsCount(const std::vector<GlobalMap::GlobalMapCity>& shownCities);
    /// The same over destroy times in seconds (the cities' DestroyByPlayerTime), in order.
    static void InitializeStarsCount(const std::vector<int64_t>& destroyTimesSeconds);

    static int64_t DailyPackExecutionTimeTicks();
    static void SetDailyPackExecutionTimeTicks(int64_t ticks);
    static bool DailyPackIsAvailable();
    /// Restarts the pack's clock; grants nothing (the shop pays the money first).
    static void ExecuteMoneyDailyPack();

    static void SendAnalyticSoftCurrency(AnalyticParams category, const std::string& id, double value);
    static void SendAnalyticHardCurrency(AnalyticParams category, const std::string& id, double value);

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        double _money = 0.0;
        double _cachedMoney = 0.0;
        double _maxMoney = 0.0;
        double _premMoney = 0.0;
        double _stars = 0.0;
        double _dreams = 0.0;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();

private:
    static void SaveDouble(const char* key, double value);
    static void RefreshCounter(ResourceType type, bool animated);
    static void UpdateNotifiers();
};
} // namespace Utils
