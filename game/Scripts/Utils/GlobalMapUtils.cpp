#include "Scripts/Utils/GlobalMapUtils.h"

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Error.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/GameBalance.h"
#include "Scripts/GameTutorial/TutorialStepName.h"
#include "Scripts/Setups/KingdomConfigs.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace Utils
{
namespace
{
std::vector<GlobalMap::GlobalMapCity> CitiesByValue()
{
    std::vector<GlobalMap::GlobalMapCity> cities;
    cities.reserve(GlobalMapUtils::AllCities().size());
    for (const auto& city : GlobalMapUtils::AllCities())
        cities.push_back(*city);
    return cities;
}
} // namespace

CodeBase::ApplicationLibrary::Data::IDataService& GlobalMapUtils::Data()
{
    if (_data)
        return *_data;
    if (auto* store = Core::Context::DataHelper())
        return *store;
    throw Engine::InvalidOperationError("GlobalMapUtils: no data store");
}

const Setups::KingdomConfigs* GlobalMapUtils::KingdomConfigsAsset()
{
    return _kingdomConfigs ? _kingdomConfigs : Core::Context::KingdomConfigs();
}

void GlobalMapUtils::Initialize()
{
    _currentLevelGlobalId = static_cast<int32_t>(Data().GetLong(CurrentLevelIdKey));
    SetupGlobalMapCities();
    ResourcesUtils::InitializeStarsCount(CitiesByValue());
    _lastCompletedCity = CitiesUtils::GetLastCompletedCity();
}

void GlobalMapUtils::SetupGlobalMapCities()
{
    if (_allCitiesSet)
        return;
    const Setups::KingdomConfigs* configs = KingdomConfigsAsset();
    if (!configs)
        throw Engine::InvalidOperationError("GlobalMapUtils: no world-map configuration");
    _allCities.clear();
    for (const auto& config : configs->GetAllCities())
    {
        auto city = std::make_shared<GlobalMapCity>(config);
        _allCities.push_back(city);
        UpdateCurrentLevelInfo(*city);
    }
    _allCitiesSet = true;
}

void GlobalMapUtils::UpdateCurrentLevelInfo(GlobalMapCity& city)
{
    city.DestroyByPlayerTime = CitiesUtils::GetTimeDestroyingCity(city.ParentKingdomId(), city.Id());
    city.RatingStars = GameBalance::GetCountStarsForDestroyingCity(city.DestroyByPlayerTime);
}

std::shared_ptr<GlobalMap::GlobalMapCity> GlobalMapUtils::GetGlobalMapCity(int32_t parentKingdomId, int32_t Id)
{
    for (const auto& city : _allCities)
        if (city->Id() == Id && city->ParentKingdomId() == parentKingdomId)
            return city;
    return nullptr;
}

void GlobalMapUtils::OnCurrentLevelComplete(bool isPlayerFirstTime)
{
    if (isPlayerFirstTime)
    {
        if (_currentLevelGlobalId == 0)
            AnalyticsHelper::SendAppmetricsAnalytics(
                AnalyticEvents::tutorial,
                AnalyticsHelper::ObjectProperties{
                    {"step_name",
                     std::string("1_") + Engine::EnumName(GameTutorial::TutorialStepName::ON_FIRST_LEVEL_COMPLETE)}},
                false);
        IncreaseCurrentLevelGlobalId();
        MarkCompletedLevel(CitiesUtils::CurrentCity());
    }
    if (const auto& city = CitiesUtils::CurrentCity())
        UpdateCurrentLevelInfo(*city);
}

void GlobalMapUtils::IncreaseCurrentLevelGlobalId()
{
    ++_currentLevelGlobalId;
    Data().SetLong(CurrentLevelIdKey, _currentLevelGlobalId);
}

void GlobalMapUtils::Update() { ResourcesUtils::InitializeStarsCount(CitiesByValue()); }

bool GlobalMapUtils::NeedShowBlackCrowd() { return Data().GetLong(NeedShowBlackCrowdKey) != 0; }

void GlobalMapUtils::SetNeedShowBlackCrowd(bool value) { Data().SetLong(NeedShowBlackCrowdKey, value ? 1 : 0); }

void GlobalMapUtils::ResetForTests()
{
    _currentLevelGlobalId = 0;
    _allCities.clear();
    _allCitiesSet = false;
    _lastCompletedCity.reset();
    _kingdomConfigs = nullptr;
    _data = nullptr;
}
} // namespace Utils
