/*
 * Checks how a city layout becomes a set of houses with hit points, how damage moves from house to
 * house, and how the current city, counters and timers reach the data store. A layout selects a
 * roster, and the roster together with the level-scaled total sets the hit points; the ordinary
 * houses must then fall before the main one can be hurt. Some tests lay out a city directly
 * through Build, while others describe a map with SetMap and call Start, which reads what the test
 * has already put in the store.
 */
#include "Scripts/Utils/CitiesUtils.h"

#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "CityStateFixture.h"
#include "Engine/Error.h"

namespace
{
using GlobalMap::GlobalMapCity;
using Utils::CitiesUtils;
using Utils::GlobalMapUtils;
namespace Common = CodeBase::ApplicationLibrary::Common;

TEST(CitiesRosterTest, EveryLayoutButTwoHasItsRow)
{
    struct Row
    {
        CITIES city;
        bool main;
        // Houses besides the main one. The roster length is this number plus one when main is set,
        // so CITY_1 lists 21 + 1 = 22.
        size_t others;
        // Number by which the ordinary houses' share of the hit points is divided. It cannot be
        // derived from the roster length: CITY_2 lists 21 houses but divides by 20, and CITY_3_3
        // lists 21 but divides by 22.
        int32_t divisor;
    };
    const Row expected[] = {
        {CITIES::CITY_1, true, 21, 22},   {CITIES::CITY_2, true, 20, 20},    {CITIES::CITY_3, true, 18, 19},
        {CITIES::CITY_4, true, 19, 20},   {CITIES::CITY_5, true, 18, 19},    {CITIES::CITY_6, true, 17, 18},
        {CITIES::CITY_7, true, 17, 18},   {CITIES::CITY_8, true, 15, 16},    {CITIES::CITY_9, true, 17, 18},
        {CITIES::CITY_10, true, 16, 17},  {CITIES::CITY_1_1, false, 3, 3},   {CITIES::CITY_1_2, false, 8, 8},
        {CITIES::CITY_1_3, true, 8, 9},   {CITIES::CITY_2_1, false, 11, 11}, {CITIES::CITY_2_2, false, 16, 16},
        {CITIES::CITY_2_3, true, 17, 18}, {CITIES::CITY_3_1, false, 22, 22}, {CITIES::CITY_3_2, false, 19, 19},
        {CITIES::CITY_3_3, true, 20, 22}, {CITIES::CITY_4_1, false, 18, 18}, {CITIES::CITY_4_2, false, 22, 22},
        {CITIES::CITY_4_3, true, 18, 19},
    };
    for (const Row& row : expected)
    {
        SCOPED_TRACE(Engine::EnumName(row.city));
        const auto* roster = CitiesUtils::FindRoster(row.city);
        // Fatal on purpose, because the checks below dereference the roster.
        ASSERT_NE(roster, nullptr);
        EXPECT_EQ(roster->hasMainHouse, row.main);
        EXPECT_EQ(roster->divisor, row.divisor);
        EXPECT_EQ(roster->houses.size(), row.others + (row.main ? 1 : 0));
        // The main house has to be first when the layout has one, and a layout without one must
        // not start with it.
        EXPECT_EQ(roster->houses.front() == HOUSES::MAIN_HOME, row.main);
        // A set drops duplicates, so equal sizes prove that no house is listed twice.
        std::set<HOUSES> unique(roster->houses.begin(), roster->houses.end());
        EXPECT_EQ(unique.size(), roster->houses.size());
        for (HOUSES h : roster->houses)
            EXPECT_TRUE(h == HOUSES::MAIN_HOME || (static_cast<int>(h) >= 1 && static_cast<int>(h) <= 30));
    }
    // The loop only visits layouts named in the table; this count of 22 also catches a roster that
    // was added without a row here.
    EXPECT_EQ(CitiesUtils::Rosters().size(), std::size(expected));
    EXPECT_EQ(CitiesUtils::FindRoster(CITIES::CITY_2_4), nullptr);
    EXPECT_EQ(CitiesUtils::FindRoster(CITIES::NONE), nullptr);
    // Roster order is kept as written, not sorted.
    EXPECT_EQ(CitiesUtils::FindRoster(CITIES::CITY_1_1)->houses,
              (std::vector<HOUSES>{HOUSES::HOME_17, HOUSES::HOME_4, HOUSES::HOME_3}));
}

// Helpers for tests that need one city laid out directly, with neither a map nor Start. Tests that
// depend on the saved city or on map neighbours call SetMap and Start instead.
class CitiesUtilsTest : public GameTests::CityStateFixture
{
protected:
    // Lays out a city whose total hit points equal allHp at level 0. The total is the initial
    // value times the multiplier times (level + 1), so a multiplier of 1.0 leaves only the level
    // as a factor.
    void Build(CITIES layout, double allHp = 1'000'000.0)
    {
        configs._initialAllHp = allHp;
        configs._allHpMultiplierPerLevel = 1.0;
        CitiesUtils::InitializeCity(GlobalMapCity(0, 0, layout, false));
    }
    // Sets hit points directly instead of dealing damage, so the target selection is tested apart
    // from the damage rules. The main house is skipped and keeps its full hit points.
    void KillAllBut(HOUSES survivor, double survivorHp)
    {
        for (const auto& b : CitiesUtils::GetBuildings())
            if (b->GetAddress() != HOUSES::MAIN_HOME)
                b->SetHP(b->GetAddress() == survivor ? survivorHp : 0.0);
    }
};

TEST_F(CitiesUtilsTest, HousesShareTheCityHitPoints)
{
    Build(CITIES::CITY_1);
    ASSERT_EQ(CitiesUtils::GetCountBuildingsOnCity(), 22);
    // The main house gets a fifth of the total, unrounded. The long literal is 0.2f widened to
    // double; a plain 0.2 would give a slightly different product.
    EXPECT_DOUBLE_EQ(CitiesUtils::GetHouse(HOUSES::MAIN_HOME)->GetHP(), 1'000'000.0 * 0.20000000298023224);
    // The other houses split four fifths by the divisor and round down: 800000 / 22 = 36363.6,
    // which becomes 36363.
    EXPECT_EQ(CitiesUtils::GetHouse(HOUSES::HOME_1)->GetHP(), 36363.0);
    EXPECT_EQ(CitiesUtils::GetHouse(HOUSES::HOME_30)->GetMaxHP(), 36363.0);
    EXPECT_TRUE(CitiesUtils::IsMainHouseOnCity());

    Build(CITIES::CITY_1_1);
    EXPECT_FALSE(CitiesUtils::IsMainHouseOnCity());
    // A layout without a main house still hands out only four fifths of the total: 800000 / 3
    // rounds down to 266666 for each of the three houses.
    for (const auto& b : CitiesUtils::GetBuildings())
        EXPECT_EQ(b->GetHP(), std::floor(1'000'000.0 * 0.800000011920929 / 3));

    // The level counter scales the total: level 2 gives three times the base.
    GlobalMapUtils::SetCurrentLevelGlobalId(2);
    // 1000 * (2 + 1) = 3000 in total, of which 2400 is shared by 8 houses, giving 300 each. The
    // level has to be set before Build, because the hit points are fixed when the city is laid
    // out.
    Build(CITIES::CITY_1_2, 1000.0);
    EXPECT_EQ(CitiesUtils::GetHouse(HOUSES::HOME_3)->GetHP(), std::floor(3000.0 * 0.800000011920929 / 8));
}

TEST_F(CitiesUtilsTest, TheMainHouseIsImmuneWhileAnotherHouseStands)
{
    Build(CITIES::CITY_1, 10'000.0);
    auto main = CitiesUtils::GetHouse(HOUSES::MAIN_HOME);
    double full = main->GetHP();
    // HOME_5 is left with a single hit point, so one hit of 1.0 below is enough to open the main
    // house to damage.
    KillAllBut(HOUSES::HOME_5, 1.0);

    EXPECT_FALSE(CitiesUtils::IsActiveMainHouseForDMG());
    // The hit on the protected main house is dropped silently: no exception, and no hit points
    // lost.
    CitiesUtils::DecreaseBuildingsHP(HOUSES::MAIN_HOME, 50.0);
    EXPECT_EQ(main->GetHP(), full);
    EXPECT_EQ(CitiesUtils::GetNextBuildingForDMG(), HOUSES::HOME_5);
    EXPECT_EQ(CitiesUtils::FindAttackedHouse()->GetAddress(), HOUSES::HOME_5);

    CitiesUtils::DecreaseBuildingsHP(HOUSES::HOME_5, 1.0);
    EXPECT_TRUE(CitiesUtils::IsActiveMainHouseForDMG());
    // NONE means that no ordinary house is left to hit. The main house is not offered here,
    // although FindAttackedHouse does return it.
    EXPECT_EQ(CitiesUtils::GetNextBuildingForDMG(), HOUSES::NONE);
    CitiesUtils::DecreaseBuildingsHP(HOUSES::MAIN_HOME, 50.0);
    EXPECT_EQ(main->GetHP(), full - 50.0);
    EXPECT_FALSE(CitiesUtils::IsMainHouseDestroyed());

    main->SetHP(0.0);
    EXPECT_TRUE(CitiesUtils::IsMainHouseDestroyed());
    // With every house down the target falls back to the main house, whatever its hit points.
    EXPECT_EQ(CitiesUtils::FindAttackedHouse(), main);
    // Finding a target does not by itself update the remembered one; SwitchAttackedHouse is the
    // call that has to move AttackedHouse to the main house.
    CitiesUtils::SwitchAttackedHouse();
    EXPECT_EQ(CitiesUtils::AttackedHouse(), HOUSES::MAIN_HOME);

    // Clearing must restore the existing house objects rather than build new ones, since the
    // checks below read through the pointer taken at the start of the test.
    CitiesUtils::ClearBuildingsStates();
    EXPECT_EQ(main->GetHP(), full);
    EXPECT_FALSE(main->IsDead());
    EXPECT_EQ(CitiesUtils::AttackedHouse(), HOUSES::HOME_1);
}

TEST_F(CitiesUtilsTest, UnknownAddressesFallBackOrFail)
{
    Build(CITIES::CITY_1_1, 3000.0);
    // GetHouse falls back to list position 1; damage to a missing house fails and adds no record.
    EXPECT_EQ(CitiesUtils::GetHouse(HOUSES::HOME_29)->GetAddress(), HOUSES::HOME_4);
    // GetHouse accepts an unknown address but damage must not: with the same fallback the hit
    // would land on HOME_4.
    EXPECT_THROW(CitiesUtils::DecreaseBuildingsHP(HOUSES::HOME_29, 10.0), Engine::KeyNotFoundError);
    EXPECT_EQ(CitiesUtils::GetCountBuildingsOnCity(), 3);
    // The failed hit changed nothing: three houses at 2400 / 3 = 800 still add up to 2400.
    EXPECT_EQ(CitiesUtils::GetAllHPBuildings(), 3 * std::floor(3000.0 * 0.800000011920929 / 3));

    // Without a main house, MAIN_HOME is refused while houses stand and fails once all are down.
    CitiesUtils::DecreaseBuildingsHP(HOUSES::MAIN_HOME, 10.0);
    for (HOUSES h : {HOUSES::HOME_17, HOUSES::HOME_4, HOUSES::HOME_3})
    {
        // Asked before each blow, so the last pass proves that a single standing house is enough
        // to keep the city from counting as destroyed.
        EXPECT_FALSE(CitiesUtils::IsMainHouseDestroyed());
        CitiesUtils::DecreaseBuildingsHP(h, 1e9);
    }
    // With no main house on the layout, the city counts as destroyed once every ordinary house is
    // down.
    EXPECT_TRUE(CitiesUtils::IsMainHouseDestroyed());
    EXPECT_EQ(CitiesUtils::FindAttackedHouse(), nullptr);
    EXPECT_THROW(CitiesUtils::DecreaseBuildingsHP(HOUSES::MAIN_HOME, 10.0), Engine::KeyNotFoundError);
    EXPECT_EQ(CitiesUtils::GetCountBuildingsOnCity(), 3);
}

TEST_F(CitiesUtilsTest, ALayoutWithoutRosterKeepsThePreviousHouses)
{
    TestSupport::LogCapture log;
    Build(CITIES::CITY_1_2, 1000.0);
    // CITY_2_4 has no roster, so the 8 houses of CITY_1_2 stay in place and one error naming the
    // layout is logged.
    CitiesUtils::InitializeCity(GlobalMapCity(0, 1, CITIES::CITY_2_4, false));
    EXPECT_EQ(CitiesUtils::GetCountBuildingsOnCity(), 8);
    EXPECT_EQ(log.Count(Engine::Log::Level::Error, "CITY_2_4"), 1u);
}

// One start-up scenario: what the store holds beforehand, and which city must be current
// afterwards. Cities are written as kingdom and city ids joined by an underscore.
struct CurrentCityCase
{
    const char* name;
    // Destroy time stored for city 0_0. Zero means it has not fallen yet, and the saved city is
    // then ignored.
    int64_t firstCityTime;
    const char* saved;
    const char* expected;
    // Whether start-up must log a warning about the saved city. Ignoring it because the first city
    // still stands is normal and logs nothing.
    bool warns;
};

class CitiesCurrentCityTest : public CitiesUtilsTest, public ::testing::WithParamInterface<CurrentCityCase>
{
};

TEST_P(CitiesCurrentCityTest, TheSavedCityCountsOnceTheFirstCityFell)
{
    const auto& c = GetParam();
    // Kingdom 2 has six cities so that 2_5 exists, and kingdom 1 has one so that 1_0 exists. There
    // is no kingdom 7.
    SetMap({{{CITIES::CITY_1_1}, {CITIES::CITY_1_2}},
            {{CITIES::CITY_2_1}},
            {{CITIES::CITY_1_1},
             {CITIES::CITY_1_2},
             {CITIES::CITY_1_3},
             {CITIES::CITY_2_1},
             {CITIES::CITY_2_2},
             {CITIES::CITY_2_3}}});
    // Both values must be in the store before Start, which is where the current city is chosen.
    store.SetLong("CityDestroyingTime_k0c0", c.firstCityTime);
    store.SetString("City", c.saved);
    TestSupport::LogCapture log;

    Start();

    auto city = CitiesUtils::CurrentCity();
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(std::to_string(city->ParentKingdomId()) + "_" + std::to_string(city->Id()), c.expected);
    // The choice is written back, so a rejected value such as 7_1 is replaced by 0_0 in the store.
    EXPECT_EQ(store.GetString("City"), c.expected);
    EXPECT_EQ(GlobalMapUtils::LastCompletedCity(), city);
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning, "saved city") > 0, c.warns);
    EXPECT_EQ(CitiesUtils::GetCountBuildingsOnCity(),
              static_cast<int32_t>(CitiesUtils::FindRoster(city->RelatedCity())->houses.size()));
}

// The cases with time 30 get past the first-city rule and test the saved text itself. 1_0_2 must
// be refused as a whole even though its first two parts name a real city, and 7_1 is well formed
// but names no city on the map.
INSTANTIATE_TEST_SUITE_P(Cities, CitiesCurrentCityTest,
                         ::testing::Values(CurrentCityCase{"NotYetDestroyed", 0, "2_5", "0_0", false},
                                           CurrentCityCase{"Destroyed", 30, "2_5", "2_5", false},
                                           CurrentCityCase{"Unreadable", 30, "two_5", "0_0", true},
                                           CurrentCityCase{"ThreeParts", 30, "1_0_2", "0_0", true},
                                           CurrentCityCase{"Empty", 30, "", "0_0", true},
                                           CurrentCityCase{"NotOnTheMap", 30, "7_1", "0_0", true}),
                         [](const ::testing::TestParamInfo<CurrentCityCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

TEST_F(CitiesUtilsTest, CountersAndTimersPersist)
{
    SetMap({{{CITIES::CITY_1_1}}});
    Start();
    int broadcasts = 0;
    // Added after Start, so the count covers only the calls made below.
    Common::Messenger::AddListener(Common::MessengerKeys::ON_KILLED_CITIES_COUNT_CHANGE,
                                   Common::Messenger::BroadcastHandler([&] { ++broadcasts; }));

    CitiesUtils::IncreaseCountDestroyedCity();
    CitiesUtils::IncreaseCountDestroyedCity();
    CitiesUtils::IncreaseCountWhiteVehicles();
    CitiesUtils::SetTimeDestroyCurrentCity(12);
    CitiesUtils::IncreaseDestroyTimeCurrentCity();
    // The map has a single city, yet a time for city 3 of kingdom 0 is stored and read back; the
    // timer does not require the city to exist.
    CitiesUtils::SaveCityTimer(0, 3, 77);
    CitiesUtils::SetStateTutorFirstScene(true);

    EXPECT_EQ(broadcasts, 2);
    EXPECT_EQ(store.GetLong("CityDestroyed"), 2);
    EXPECT_EQ(store.GetLong("WHITE_VEHICLES"), 1);
    EXPECT_EQ(store.GetLong("CityDestroyingTime_"), 12); // the increase stays in memory
    EXPECT_EQ(CitiesUtils::GetTimeDestroyCurrentCity(), 13);
    EXPECT_EQ(store.GetLong("CityDestroyingTime_k0c3"), 77);
    EXPECT_EQ(CitiesUtils::GetTimeDestroyingCity(0, 3), 77);
    EXPECT_EQ(store.GetLong("TutroFirstScene"), 1);

    // Drops the in-memory state while the store stays, as a new process would see it. The unsaved
    // increase is lost, so the time reads 12 again instead of 13.
    state.Restart();
    CitiesUtils::Initialize();
    CitiesUtils::InitializeTimeDestroyingCity();
    EXPECT_EQ(CitiesUtils::GetCountDestroyedCity(), 2);
    EXPECT_EQ(CitiesUtils::GetCountWhiteVehicles(), 1);
    EXPECT_EQ(CitiesUtils::GetTimeDestroyCurrentCity(), 12);
    EXPECT_TRUE(CitiesUtils::GetStateTutorFirstScene());
    CitiesUtils::SetStateTutorFirstScene(false);
    EXPECT_EQ(store.GetLong("TutroFirstScene"), 0);
}

TEST_F(CitiesUtilsTest, PrizesAndCreaturesOfFirstWins)
{
    SetMap({{{CITIES::CITY_1_1}, {CITIES::CITY_1_3, true}}});
    Start();
    // Prizes depend on the global level, not on the city. Levels 0 and 15 check that levels
    // without a prize give NONE.
    const std::pair<int32_t, Dialogs::PrizeType> prizes[] = {{0, Dialogs::PrizeType::NONE},
                                                             {4, Dialogs::PrizeType::BASIC_NECKLACE},
                                                             {10, Dialogs::PrizeType::SECOND_STAFF},
                                                             {14, Dialogs::PrizeType::BASIC_CATCHER},
                                                             {15, Dialogs::PrizeType::NONE}};
    for (auto [level, prize] : prizes)
    {
        GlobalMapUtils::SetCurrentLevelGlobalId(level);
        EXPECT_EQ(CitiesUtils::GetPrizeIfHas(), prize) << level;
    }
    GlobalMapUtils::SetCurrentLevelGlobalId(4);
    // A non-zero destroy time marks the city as already won, which cancels the necklace that level
    // 4 gave a moment ago.
    CitiesUtils::CurrentCity()->DestroyByPlayerTime = 40; // a replay wins nothing
    EXPECT_FALSE(CitiesUtils::IsCurrentLevelPlayedFirstTime());
    EXPECT_EQ(CitiesUtils::GetPrizeIfHas(), Dialogs::PrizeType::NONE);

    EXPECT_EQ(CitiesUtils::GetCurrentCityCreature(), CREATURES::NONE);
    // City 0_1 is the boss city. Only there is a creature offered, and it is the next uncaught
    // one, so catching GOODMOTHER moves the offer on to GENIE.
    CitiesUtils::SetCurrentCity(GlobalMapUtils::GetGlobalMapCity(0, 1));
    EXPECT_EQ(store.GetString("City"), "0_1");
    EXPECT_EQ(CitiesUtils::GetCurrentCityCreature(), CREATURES::GOODMOTHER);
    Utils::CreaturesUtils::CatchCreature(CREATURES::GOODMOTHER);
    EXPECT_EQ(CitiesUtils::GetCurrentCityCreature(), CREATURES::GENIE);
}

TEST_F(CitiesUtilsTest, RestartResetsTheAttackAndSavesTheMoney)
{
    SetMap({{{CITIES::CITY_1_2}}});
    Start();
    CitiesUtils::SetTimeDestroyCurrentCity(33);
    CitiesUtils::DecreaseBuildingsHP(HOUSES::HOME_3, 1e9);

    CitiesUtils::RestartCityAndReopenScene();

    EXPECT_EQ(store.GetLong("CityDestroyingTime_"), 0);
    // Compared with the maximum instead of a number, because this test sets no hit point total of
    // its own.
    EXPECT_EQ(CitiesUtils::GetHouse(HOUSES::HOME_3)->GetHP(), CitiesUtils::GetHouse(HOUSES::HOME_3)->GetMaxHP());
    EXPECT_EQ(CitiesUtils::AttackedHouse(), HOUSES::HOME_4);
    EXPECT_TRUE(store.HasDouble("Money"));
}
} // namespace
