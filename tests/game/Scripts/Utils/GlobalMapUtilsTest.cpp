/*
 * Checks how winning cities moves the player across the world map and how that progress is stored.
 * A test starts the map, wins the current city through Win and selects the next with Pick; first
 * wins raise the global level, which in turn scales the hit points of the next city laid out. The
 * last test repeats this on the real data store and starts a second application on the same
 * folder.
 */
#include "Scripts/Utils/GlobalMapUtils.h"

#include <gtest/gtest.h>

#include "ApplicationLibrary/Data/DataHelper.h"
#include "CityStateFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"

namespace
{
using Utils::CitiesUtils;
using Utils::GlobalMapUtils;

class GlobalMapUtilsTest : public GameTests::CityStateFixture
{
protected:
    void SetUp() override
    {
        CityStateFixture::SetUp();
        // At global level n the total is 500 * (2 * (n + 1)), which gives 1000 at level 0 and 4000
        // at level 3.
        configs._initialAllHp = 500.0;
        configs._allHpMultiplierPerLevel = 2.0;
        configs._initialAllMoney = 100.5;
        SetMap({{{CITIES::CITY_1_1}, {CITIES::CITY_1_2}, {CITIES::CITY_1_3, true}}, {{CITIES::CITY_2_1}}});
    }
    /// What the level end does on a win after `seconds`.
    void Win(int64_t seconds)
    {
        auto city = CitiesUtils::CurrentCity();
        // Asked before the time is saved, because a city with a recorded destroy time no longer
        // counts as played for the first time.
        bool first = CitiesUtils::IsCurrentLevelPlayedFirstTime();
        CitiesUtils::SaveCityTimer(city->ParentKingdomId(), city->Id(), seconds);
        GlobalMapUtils::OnCurrentLevelComplete(first);
    }
    // Selects a city and lays out its houses. Initialize goes back to city 0_0 while that one has
    // no destroy time, so 0_0 must be won before another city can be picked.
    void Pick(int32_t kingdom, int32_t city)
    {
        CitiesUtils::SetCurrentCity(GlobalMapUtils::GetGlobalMapCity(kingdom, city));
        CitiesUtils::Initialize();
    }
    // Counts the tutorial events and checks the content of each on the way. EXPECT is needed,
    // since ASSERT cannot be used in a function that returns a value.
    size_t TutorialEvents() const
    {
        size_t count = 0;
        for (const auto& e : AnalyticsHelper::appmetricsEvents())
            if (e.eventType == AnalyticEvents::tutorial)
            {
                ++count;
                EXPECT_EQ(e.parameters.at("step_name"), "1_ON_FIRST_LEVEL_COMPLETE");
                EXPECT_FALSE(e.buffer);
            }
        return count;
    }
};

TEST_F(GlobalMapUtilsTest, AFreshInstallStartsAtTheFirstCity)
{
    Start();
    EXPECT_EQ(GlobalMapUtils::CurrentLevelGlobalId(), 0);
    ASSERT_EQ(GlobalMapUtils::AllCities().size(), 4u);
    // Cities are listed kingdom by kingdom: the three of kingdom 0 come first, so index 3 is the
    // only city of kingdom 1.
    EXPECT_EQ(GlobalMapUtils::AllCities()[3]->ParentKingdomId(), 1);
    EXPECT_EQ(configs.GetCityAllHP(), 1000.0);
    // The configured 100.5 comes out as a whole amount.
    EXPECT_EQ(configs.GetCityAllMoney(), 100.0);
    EXPECT_EQ(GlobalMapUtils::LastCompletedCity(), GlobalMapUtils::GetGlobalMapCity(0, 0));
    EXPECT_EQ(store.GetString("City"), "0_0");
    EXPECT_EQ(GlobalMapUtils::GetGlobalMapCity(5, 0), nullptr);
    EXPECT_EQ(GlobalMapUtils::GetGlobalMapCity(0, 9), nullptr);
    EXPECT_FALSE(GlobalMapUtils::NeedShowBlackCrowd());
    GlobalMapUtils::SetNeedShowBlackCrowd(true);
    EXPECT_EQ(store.GetLong("need_show_black_crowd"), 1);
}

TEST_F(GlobalMapUtilsTest, FirstWinsRaiseTheLevelAndReplaysDoNot)
{
    Start();
    Win(20);
    Pick(0, 1);
    Win(60);
    Pick(0, 2);
    Win(120);
    EXPECT_EQ(store.GetLong("current_level_id"), 3);
    EXPECT_EQ(configs.GetCityAllHP(), 500.0 * (2.0 * 4));
    EXPECT_EQ(GlobalMapUtils::LastCompletedCity(), GlobalMapUtils::GetGlobalMapCity(0, 2));
    EXPECT_EQ(TutorialEvents(), 1u);
    // The roster of a replayed early city is as strong as the next new one.
    Pick(0, 0);
    // Level 3 gives 4000 in total; 3200 shared by 3 houses rounds down to 1066.
    EXPECT_EQ(CitiesUtils::GetHouse(HOUSES::HOME_17)->GetMaxHP(), std::floor(4000.0 * 0.800000011920929 / 3));

    auto first = GlobalMapUtils::GetGlobalMapCity(0, 0);
    EXPECT_EQ(first->RatingStars, 3);
    Win(100);
    EXPECT_EQ(store.GetLong("current_level_id"), 3);
    // A replay overwrites the record even when it is slower: 20 seconds and 3 stars become 100
    // seconds and 1 star. Level and last completed city stay as they were.
    EXPECT_EQ(first->DestroyByPlayerTime, 100);
    EXPECT_EQ(first->RatingStars, 1);
    EXPECT_EQ(GlobalMapUtils::LastCompletedCity(), GlobalMapUtils::GetGlobalMapCity(0, 2));
    EXPECT_EQ(TutorialEvents(), 1u);
}

TEST_F(GlobalMapUtilsTest, TheCityListIsBuiltOncePerProcess)
{
    Start();
    // A copy, so the comparison below shows that a second Initialize with one kingdom fewer still
    // leaves the same city objects.
    auto before = GlobalMapUtils::AllCities();
    configs.ConfigWorkingClone.pop_back();
    GlobalMapUtils::Initialize();
    EXPECT_EQ(GlobalMapUtils::AllCities(), before);
}

/// Progress on the real store, through a quit and a new start on the same data folder.
class GlobalMapProgressRestartTest : public GlobalMapUtilsTest
{
protected:
    // Puts a DataHelper into a newly loaded scene and makes it the store of the game state. The
    // counter gives each scene its own name.
    CodeBase::ApplicationLibrary::Data::DataHelper& OpenStore()
    {
        auto& scene = LoadTestScene(
            [](Engine::Scene& s) {
                s.CreateObject("Context").AddComponent<CodeBase::ApplicationLibrary::Data::DataHelper>();
            },
            "Store" + std::to_string(++_scenes));
        auto* data = scene.FindComponent<CodeBase::ApplicationLibrary::Data::DataHelper>();
        UseStore(*data);
        return *data;
    }
    void UseStore(CodeBase::ApplicationLibrary::Data::IDataService& data)
    {
        ResetAll();
        state.Restart(data);
        // Handed over again after the restart, before Start needs the configs.
        GlobalMapUtils::SetKingdomConfigs(&configs);
    }
    int _scenes = 0;
};

TEST_F(GlobalMapProgressRestartTest, ProgressSurvivesARestart)
{
    OpenStore();
    Start();
    Win(20);
    Pick(0, 1);
    Win(100);
    CitiesUtils::IncreaseCountDestroyedCity();

    // The old application must be gone before the new one opens the same folder. Assigning
    // directly would construct the second while the first was still alive.
    _app.reset();
    _app = std::make_unique<Engine::Application>(TestSupport::HeadlessConfig(_dir.path()));
    auto& data = OpenStore();
    Start();

    // Two first wins, so level 2; the total is 500 * (2 * 3) = 3000, which gives each of the 8
    // houses 300 hit points below.
    EXPECT_EQ(GlobalMapUtils::CurrentLevelGlobalId(), 2);
    EXPECT_EQ(GlobalMapUtils::GetGlobalMapCity(0, 0)->RatingStars, 3);
    EXPECT_EQ(GlobalMapUtils::GetGlobalMapCity(0, 1)->DestroyByPlayerTime, 100);
    EXPECT_EQ(CitiesUtils::CurrentCity(), GlobalMapUtils::GetGlobalMapCity(0, 1));
    EXPECT_EQ(CitiesUtils::GetCountDestroyedCity(), 1);
    EXPECT_EQ(CitiesUtils::GetHouse(HOUSES::HOME_3)->GetMaxHP(), std::floor(3000.0 * 0.800000011920929 / 8));
    // The one-time star award of the first start (before any win) stays done.
    EXPECT_EQ(data.GetLong("stars_initialized_"), 1);
}
} // namespace
