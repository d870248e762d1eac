// The vehicles of the attack scene: when the white one comes, the pause after it, the black one's passengers, and
// a tap on the black one paying once per trip, only while it drives in.
#include <gtest/gtest.h>

#include <cmath>

#include "../Boosters/AttackPowersFixture.h"
#include "Engine/EventSystem.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/Crowd/CrowController.h"
#include "Scripts/Crowd/CrowdMemberController.h"
#include "Scripts/Entities/BlackVehicle.h"
#include "Scripts/Entities/Lantern.h"
#include "Scripts/Entities/VehicleController.h"
#include "Scripts/Entities/WhiteVehicle.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace
{
using Utils::CitiesUtils;
using Utils::GlobalMapUtils;
using Utils::ResourcesUtils;

// Sends the two vehicles of the attack scene on their trips and checks them by speed, position,
// money and the people walking about. Begin sets the level, loads the scene and fills in the city
// and vehicles pointers that the other helpers and the tests rely on, so it must come first.
// KillOrdinaryHouse creates the condition that brings the white vehicle, while HoldTheSpirit keeps
// houses from adding walkers to the count of passengers. The steps are chosen to land just before
// or just after a change in a trip, so a change to the trip times means working them out again.
class VehiclesTest : public GameTests::AttackPowersFixture
{
protected:
    void Begin(int32_t levelId)
    {
        // The level must be known before the scene loads, because the scene is built and started
        // for it.
        GlobalMapUtils::SetCurrentLevelGlobalId(levelId);
        LoadHome();
        city = SceneController::instance->GetCityController();
        ASSERT_NE(city, nullptr);
        vehicles = app().scenes().activeScene()->FindComponent<VehicleController>();
        ASSERT_NE(vehicles, nullptr) << "the scene switches its vehicles on";
        ASSERT_NE(vehicles->GetWhiteVehicle(), nullptr);
        ASSERT_NE(vehicles->GetBlackVehicle(), nullptr);
    }
    // Kills the first living house that is not the main one and returns it, or null when none is
    // left; one test uses the null to end its loop.
    HouseController* KillOrdinaryHouse()
    {
        for (auto* house : city->Houses())
            if (!house->IsMain() && !house->IsDead())
            {
                // Damage equal to the remaining health brings the house down in one hit.
                house->MakeHitDamage(house->GetHP(), DMG_PLACE::TOUCH);
                return house;
            }
        return nullptr;
    }
    int64_t WhiteTrips() const { return CitiesUtils::GetCountWhiteVehicles(); }
    size_t Walking(CROW_MEMBER_TYPE type = CROW_MEMBER_TYPE::BLACK) const
    {
        size_t count = 0;
        // The crowd holds references that can be empty, so each is checked before its member is
        // asked anything. Members of another type or standing still are not counted.
        for (const auto& ref : city->CrowController()->ActiveMembers())
            if (auto* member = ref.Get(); member && member->IsWalking() && member->CrowMemberType() == type)
                ++count;
        return count;
    }
    /// The spirit holds still, so no house sends out its inhabitants.
    void HoldTheSpirit() { SceneController::instance->SetIsCityChanging(true); }
    void Tap(BlackVehicle& van)
    {
        // The tap goes straight to the vehicle with empty event data, so these tests do not depend
        // on where it is on the screen.
        Engine::PointerEventData data;
        van.OnPointerDown(data);
    }

    CityController* city = nullptr;
    VehicleController* vehicles = nullptr;
};

TEST_F(VehiclesTest, LevelsBeforeTheEighthHaveNoVehicles)
{
    Begin(6);
    // With a dead house and 40 s of attack the other conditions are met, so only the level holds
    // the vehicle back.
    KillOrdinaryHouse();
    app().Step(40.0);
    EXPECT_EQ(WhiteTrips(), 0);
    EXPECT_FALSE(vehicles->GetWhiteVehicle()->IsOnTrip());
    EXPECT_FALSE(vehicles->GetBlackVehicle()->IsOnTrip()) << "the black vehicle only follows a white trip";
    // Only the level id changes in this loop; the time and the dead house stay as they were. Id 7
    // is the eighth level.
    for (int32_t id = 0; id <= 7; ++id)
    {
        GlobalMapUtils::SetCurrentLevelGlobalId(id);
        EXPECT_EQ(vehicles->IsNeedSpawnWhiteVehicle(), id == 7) << "level id " << id;
    }
}

TEST_F(VehiclesTest, TheWhiteVehicleWaitsForFifteenSecondsADeadHouseAndTwoLivingOnesThenPausesThirtySeconds)
{
    Begin(7);
    // Past the 15 s the vehicle waits for, so the missing dead house is the only reason left.
    app().Step(20.0);
    EXPECT_EQ(WhiteTrips(), 0) << "no house is down";

    KillOrdinaryHouse();
    double waited = 0.0;
    // Goes frame by frame to stop right when the trip starts, because the times below are counted
    // from there. The 2.1 s leave a little room over the 2 s trigger.
    while (WhiteTrips() == 0 && waited < 2.1)
    {
        app().RunFrame();
        waited += Engine::Application::HeadlessFrameSeconds;
    }
    ASSERT_EQ(WhiteTrips(), 1) << "the 2 s trigger sends it";
    auto* white = vehicles->GetWhiteVehicle();
    EXPECT_TRUE(VehicleController::IsMovingWhiteVehicle());
    EXPECT_FLOAT_EQ(white->Speed(), 1.0f);
    ASSERT_NE(white->GetLantern(), nullptr);
    EXPECT_TRUE(white->GetLantern()->IsOn());

    // Drive in (10 s), stand 2 s, back out (10 s): the main house stands, so nobody gets out.
    app().Step(10.5);
    // 10.5 s into the trip: the 10 s drive is over and the 2 s stop has begun.
    EXPECT_FLOAT_EQ(white->Speed(), 0.0f);
    EXPECT_NEAR(white->transform().position().x, white->TargetPointWhiteVehicle()->transform().position().x, 0.01f);
    app().Step(2.0);
    // 12.5 s: the stop ended at 12 s, and the negative speed means driving backwards.
    EXPECT_FLOAT_EQ(white->Speed(), -1.0f) << "backing out";
    app().Step(10.0);
    // 22.5 s: the way back ended at 22 s.
    EXPECT_FALSE(white->IsOnTrip());
    EXPECT_FALSE(VehicleController::IsMovingWhiteVehicle());
    EXPECT_TRUE(vehicles->GetBlackVehicle()->IsOnTrip()) << "the black vehicle follows";

    // Sent at about 0 s of this count: the trigger tries again after 30 s.
    app().Step(30.0 - 10.5 - 2.0 - 10.0 - 0.3);
    // The step above is 7.2 s long, which makes 29.7 s since the first trip, just short of the
    // pause. The next 0.6 s lead to 30.3 s.
    EXPECT_EQ(WhiteTrips(), 1);
    app().Step(0.6);
    EXPECT_EQ(WhiteTrips(), 2);
}

TEST_F(VehiclesTest, AtMostOneHouseStandingOrTooEarlyInTheAttackSendsNoWhiteVehicle)
{
    Begin(7);
    KillOrdinaryHouse();
    app().Step(13.0);
    EXPECT_EQ(WhiteTrips(), 0) << "the attack is younger than 15 s";
    // The body is empty because the loop header does the killing; it ends when only the main house
    // is left.
    for (auto* house = KillOrdinaryHouse(); house; house = KillOrdinaryHouse())
    {
    }
    // 23 s into the attack the age no longer matters, so the single standing house must be what
    // keeps the vehicle away.
    app().Step(10.0);
    EXPECT_EQ(WhiteTrips(), 0) << "only the main house stands";
}

TEST_F(VehiclesTest, TheBlackVehicleLetsOutThreeOrFourPassengersAndATapWhileItStandsChangesNothing)
{
    Begin(0);
    HoldTheSpirit();
    auto* black = vehicles->GetBlackVehicle();
    int returns = 0;
    black->EndPath = [&returns] { ++returns; };
    app().Step(30.0);
    // Nobody may be walking yet, or the count below would include others than the passengers.
    ASSERT_EQ(Walking(), 0u);
    black->ComeToCity();
    // Steps just past the arrival, so the van stands but has not let anybody out for long.
    app().Step(vehicles->GetBlackVehicle()->PathDuration() + 0.1);
    EXPECT_FLOAT_EQ(black->Speed(), 0.0f);
    EXPECT_NEAR(black->transform().position().x, black->EndPoint()->transform().position().x, 0.01f);

    const double money = ResourcesUtils::GetMoney();
    Tap(*black);
    app().Step(1.5);
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetMoney(), money) << "a standing van pays nothing";
    EXPECT_FALSE(black->IsKilled());
    EXPECT_GE(Walking(), 3u);
    // A second batch would bring the count to at least six.
    EXPECT_LE(Walking(), 4u) << "one batch of passengers, not a second after the tap";

    // About 7.6 s after the arrival the van is on its way back, the third state in which a tap
    // could come.
    app().Step(6.0);
    Tap(*black);
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetMoney(), money) << "nor does a leaving one";
    app().Step(12.0);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(black->IsOnTrip());
}

TEST_F(VehiclesTest, ATapWhileTheBlackVehicleDrivesInStopsItPaysOnceAndLetsItsPassengersOutThere)
{
    Begin(0);
    HoldTheSpirit();
    auto* black = vehicles->GetBlackVehicle();
    int returns = 0;
    black->EndPath = [&returns] { ++returns; };
    black->ComeToCity();
    app().Step(4.0);
    // Makes sure that the tap falls into the only part of the trip that pays.
    ASSERT_TRUE(black->IsDrivingIn());
    const float stoppedAt = black->transform().position().x;
    const double money = ResourcesUtils::GetMoney();
    Tap(*black);
    const double paid = ResourcesUtils::GetMoney() - money;
    EXPECT_GT(paid, 0.0);
    // Perks can raise the payment, so the plain bonus is only the lower limit.
    EXPECT_GE(paid, GameBalance::GetFearBonusFromVehicle()) << "with the perks";
    EXPECT_FALSE(black->GetLantern()->IsOn());
    Tap(*black);
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetMoney() - money, paid) << "a second tap pays nothing";

    app().Step(0.6);
    EXPECT_NEAR(black->transform().position().x, stoppedAt, 0.02f) << "it stops where it is";
    // The passengers get out a little after the stop: none at 0.6 s, three or four at 2.1 s.
    EXPECT_EQ(Walking(), 0u);
    app().Step(1.5);
    EXPECT_GE(Walking(), 3u);
    EXPECT_LE(Walking(), 4u);
    app().Step(25.0);
    // A trip cut short by a tap must still report its end exactly once and finish at the starting
    // point.
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(black->IsOnTrip());
    EXPECT_NEAR(black->transform().position().x, black->StartPoint()->transform().position().x, 0.01f);
}

TEST_F(VehiclesTest, TheHousesDebugHookSendsOneHealerToIt)
{
    Begin(0);
    auto* house = KillOrdinaryHouse();
    ASSERT_NE(house, nullptr);
    house->TestInviteWhiteHuman();
    ASSERT_EQ(Walking(CROW_MEMBER_TYPE::WHITE), 1u);
    // The newest member is at the back of the list, and the check above ensures that the list is
    // not empty.
    auto* member = city->CrowController()->ActiveMembers().back().Get();
    EXPECT_EQ(member->CurrentHouse(), house);
    EXPECT_NEAR(member->transform().position().x, Vehicle::TestHealerStart.x, 0.01f);
}
} // namespace
