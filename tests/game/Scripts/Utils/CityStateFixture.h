#pragma once
// A headless application with the city, world-map and creature state on an in-memory store and a small world
// map of the test's own making.
#include <initializer_list>
#include <utility>
#include <vector>

#include "ApplicationLibrary/Common/Messenger.h"
#include "MemoryDataService.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Hall/CreatureFearsCollector.h"
#include "Scripts/Setups/KingdomConfigs.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/CreaturesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "TestGameState.h"
#include "TestSupport.h"

namespace GameTests
{
class CityStateFixture : public TestSupport::HeadlessAppTest
{
protected:
    struct CityRow
    {
        CITIES layout;
        bool boss = false;
    };

    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        ResetAll();
        Utils::GlobalMapUtils::SetKingdomConfigs(&configs);
    }
    void TearDown() override
    {
        ResetAll();
        HeadlessAppTest::TearDown();
    }
    static void ResetAll()
    {
        AnalyticsHelper::ResetForTests();
        CodeBase::ApplicationLibrary::Common::Messenger::ResetForTests();
    }

    /// One kingdom per list, cities numbered from 0 in order.
    void SetMap(std::initializer_list<std::vector<CityRow>> kingdoms)
    {
        configs.ConfigWorkingClone.clear();
        int32_t kingdomId = 0;
        for (const auto& cities : kingdoms)
        {
            Setups::KingdomConfig kingdom;
            kingdom.Id = kingdomId;
            int32_t cityId = 0;
            for (const auto& row : cities)
            {
                Setups::CityConfig city;
                city.Id = cityId++;
                city.ParentKindgomId = kingdomId;
                city.RelatedCity = row.layout;
                city.IsBossLevel = row.boss;
                kingdom._citiesConfigs.push_back(city);
            }
            configs.ConfigWorkingClone.push_back(std::move(kingdom));
            ++kingdomId;
        }
    }

    /// The start-up order of the world map and the city state.
    void Start()
    {
        Utils::GlobalMapUtils::Initialize();
        Utils::CitiesUtils::Initialize();
        Utils::CreaturesUtils::Initialize();
    }

    MemoryDataService store;
    GameTests::TestGameState state{store};
    Setups::KingdomConfigs configs;
};
} // namespace GameTests
