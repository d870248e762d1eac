#pragma once
// World-map progress: the runtime list of world-map cities with their best results and the global level
// counter that makes every new city harder and richer. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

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
class GlobalMapUtils
{
public:
    using GlobalMapCity = GlobalMap::GlobalMapCity;

    static constexpr const char* CurrentLevelIdKey = "current_level_id";
    static constexpr const char* NeedShowBlackCrowdKey = "need_show_black_crowd";

    /// The level counter, the city list, the one-time star award, then the last completed (current) city.
    static void Initialize();
    /// Builds AllCities once per process (while it is unset).
    static void SetupGlobalMapCities();
    /// The city's destroy time and stars from the store.
    static void UpdateCurrentLevelInfo(GlobalMapCity& city);
    /// The first city with that kingdom and id, or null.
    static std::shared_ptr<GlobalMapCity> GetGlobalMapCity(int32_t parentKingdomId, int32_t id);
    /// After a won level (its time already saved).
    static void OnCurrentLevelComplete(bool isPlayerFirstTime);
    static void IncreaseCurrentLevelGlobalId();
    static void MarkCompletedLevel(std::shared_ptr<GlobalMapCity> city) { Own()._lastCompletedCity = std::move(city); }
    /// The world map's scene start: the star award again (which does nothing once done).
    static void Update();

    static bool NeedShowBlackCrowd();
    static void SetNeedShowBlackCrowd(bool value);

    static int32_t CurrentLevelGlobalId() { return Own()._currentLevelGlobalId; }
    static void SetCurrentLevelGlobalId(int32_t value) { Own()._currentLevelGlobalId = value; }
    static const std::shared_ptr<GlobalMapCity>& LastCompletedCity() { return Own()._lastCompletedCity; }
    static void SetLastCompletedCity(std::shared_ptr<GlobalMapCity> city)
    {
        Own()._lastCompletedCity = std::move(city);
    }
    /// Empty until SetupGlobalMapCities.
    static const std::vector<std::shared_ptr<GlobalMapCity>>& AllCities() { return Own()._allCities; }
    static bool HasAllCities() { return Own()._allCitiesSet; }

    /// The world-map asset: the one set here, else the context's (null when neither exists).
    static const Setups::KingdomConfigs* KingdomConfigsAsset();
    /// Overrides the context's asset (tests, tools); null goes back to the context's.
    static void SetKingdomConfigs(const Setups::KingdomConfigs* configs) { Own()._kingdomConfigs = configs; }

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        int32_t _currentLevelGlobalId = 0;
        std::vector<std::shared_ptr<GlobalMapCity>> _allCities;
        bool _allCitiesSet = false;
        std::shared_ptr<GlobalMapCity> _lastCompletedCity;
        const Setups::KingdomConfigs* _kingdomConfigs = nullptr;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();
};
} // namespace Utils
