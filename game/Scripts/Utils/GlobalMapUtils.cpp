/*
 * Keeps the world-map city list and the global level counter in step with the stored progress.
 * Initialize reads the counter, builds one shared object per configured city, passes copies to the
 * star award and then fetches the last completed city. After a won level, OnCurrentLevelComplete
 * moves the counter on for a first win and refreshes the current city's result. All of this lives
 * in Core::State().globalMap, which belongs to the running session.
 */
#include "Scripts/Utils/GlobalMapUtils.h"

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Error.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/GameBalance.h"
#include "Scripts/GameTutorial/TutorialStepName.h"
#include "Scripts/Setups/KingdomConfigs.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace Utils
{
namespace
{
// Copies each city out of its shared pointer, since the star award is given a list of values. The
// list is a snapshot: build it after the cities have their current stars.
std::vector<GlobalMap::GlobalMapCity> CitiesByValue()
{
    std::vector<GlobalMap::GlobalMapCity> cities;
    cities.reserve(GlobalMapUtils::AllCities().size());
    for (const auto& city : GlobalMapUtils::AllCities())
        cities.push_back(*city);
    return cities;
}
} // namespace

GlobalMapUtils::State& GlobalMapUtils::Own() { return Core::State().globalMap; }

const Setups::KingdomConfigs* GlobalMapUtils::KingdomConfigsAsset()
{
    return Own()._kingdomConfigs ? Own()._kingdomConfigs : Core::Context::KingdomConfigs();
}

void GlobalMapUtils::Initialize()
{
    Own()._currentLevelGlobalId = static_cast<int32_t>(Core::State().data.GetLong(CurrentLevelIdKey));
    SetupGlobalMapCities();
    ResourcesUtils::InitializeStarsCount(CitiesByValue());
    Own()._lastCompletedCity = CitiesUtils::GetLastCompletedCity();
}

void GlobalMapUtils::SetupGlobalMapCities()
{
    // The flag, not an empty list, tells whether the work is done, so a configuration without
    // cities also counts as built. It is set last: a call that throws leaves it false and can be
    // repeated.
    if (Own()._allCitiesSet)
        return;
    const Setups::KingdomConfigs* configs = KingdomConfigsAsset();
    if (!configs)
        throw Engine::InvalidOperationError("GlobalMapUtils: no world-map configuration");
    Own()._allCities.clear();
    for (const auto& config : configs->GetAllCities())
    {
        auto city = std::make_shared<GlobalMapCity>(config);
        Own()._allCities.push_back(city);
        UpdateCurrentLevelInfo(*city);
    }
    Own()._allCitiesSet = true;
}

void GlobalMapUtils::UpdateCurrentLevelInfo(GlobalMapCity& city)
{
    // The time has to be set first, because the stars on the next line are computed from it.
    city.DestroyByPlayerTime = CitiesUtils::GetTimeDestroyingCity(city.ParentKingdomId(), city.Id());
    city.RatingStars = GameBalance::GetCountStarsForDestroyingCity(city.DestroyByPlayerTime);
}

std::shared_ptr<GlobalMap::GlobalMapCity> GlobalMapUtils::GetGlobalMapCity(int32_t parentKingdomId, int32_t id)
{
    for (const auto& city : Own()._allCities)
        if (city->Id() == id && city->ParentKingdomId() == parentKingdomId)
            return city;
    return nullptr;
}

void GlobalMapUtils::OnCurrentLevelComplete(bool isPlayerFirstTime)
{
    if (isPlayerFirstTime)
    {
        // Must run before the counter is increased: 0 here means that the level just won was the
        // first one.
        if (Own()._currentLevelGlobalId == 0)
            AnalyticsHelper::SendAppmetricsAnalytics(
                AnalyticEvents::tutorial,
                AnalyticsHelper::ObjectProperties{
                    {"step_name",
                     std::string("1_") + Engine::EnumName(GameTutorial::TutorialStepName::ON_FIRST_LEVEL_COMPLETE)}},
                false);
        IncreaseCurrentLevelGlobalId();
        MarkCompletedLevel(CitiesUtils::CurrentCity());
    }
    // Runs for repeated wins too, so the listed city takes over its newly saved time.
    if (const auto& city = CitiesUtils::CurrentCity())
        UpdateCurrentLevelInfo(*city);
}

void GlobalMapUtils::IncreaseCurrentLevelGlobalId()
{
    ++Own()._currentLevelGlobalId;
    Core::State().data.SetLong(CurrentLevelIdKey, Own()._currentLevelGlobalId);
}

void GlobalMapUtils::Update() { ResourcesUtils::InitializeStarsCount(CitiesByValue()); }

bool GlobalMapUtils::NeedShowBlackCrowd() { return Core::State().data.GetLong(NeedShowBlackCrowdKey) != 0; }

void GlobalMapUtils::SetNeedShowBlackCrowd(bool value)
{
    Core::State().data.SetLong(NeedShowBlackCrowdKey, value ? 1 : 0);
}

} // namespace Utils
