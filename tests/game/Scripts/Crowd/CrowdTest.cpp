// The crowd in the attack scene: walks along way-point paths, healers' heals and their turn back, the level's
// end, the stored invulnerability, and the walking clip each way point picks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../Boosters/AttackPowersFixture.h"
#include "Engine/Physics2D.h"
#include "Engine/SkeletonView.h"
#include "Scripts/City/CityLayers.h"
#include "Scripts/Crowd/CrowController.h"
#include "Scripts/Crowd/CrowdMemberAnimationController.h"
#include "Scripts/Crowd/CrowdMemberController.h"
#include "Scripts/Crowd/WayPoint.h"
#include "Scripts/Crowd/WayPointController.h"
#include "Scripts/Entities/Building.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/StatsUtils.h"
#include "TestSupport.h"

namespace
{
class CrowdTest : public GameTests::AttackPowersFixture
{
protected:
    void SetUp() override { AttackPowersFixture::SetUp(); }
    void TearDown() override
    {
        // The crowd state is static and outlives the scene, so an invulnerability set by one test
        // would otherwise reach the next.
        CrowController::CrowdState() = {};
        AttackPowersFixture::TearDown();
    }
    /// A boss layout (with a main house) and the scene on it.
    void LoadBossCity()
    {
        // Takes the first roster with a main house and at least five houses. The map has to be set
        // before the game starts and the home scene loads, because the city is built from it.
        for (const auto& roster : Utils::CitiesUtils::Rosters())
            if (roster.hasMainHouse && roster.houses.size() >= 5)
            {
                SetMap({{{roster.city}}});
                break;
            }
        Start();
        LoadHome();
        city = SceneController::instance->GetCityController();
        ASSERT_NE(city, nullptr);
        crowd = city->CrowController();
        ASSERT_NE(crowd, nullptr);
    }
    /// A straight path of the given local points under the city's way points; its index.
    int AddPath(const std::vector<Engine::Vector2>& points, bool pathPart = true)
    {
        // Points are children of the city's way-point object and sit on the way-point layer with a
        // small trigger, which a walking member's collider meets as it passes. The sorting order
        // 1234 is a marker: a figure that shows it has touched one of these points.
        auto* wayPoints = city->WayPointController();
        Point path;
        for (const auto& p : points)
        {
            auto& object = Engine::CreateObject("TestPoint", &wayPoints->gameObject());
            object.SetLayer(City::CityLayers::WayPoints);
            object.transform().SetPosition({p.x, p.y, 0.0f});
            object.AddComponent<Engine::CircleCollider2D>(
                Engine::CircleCollider2DDef{.isTrigger = true, .radius = 0.06f});
            auto& point = object.AddComponent<WayPoint>();
            point.Setup(WAY_POINT_TYPE::RIGHT, WAY_POINT_TYPE::LEFT, 1234, pathPart);
            path.WayPoints.emplace_back(&point);
        }
        wayPoints->WayPoints.push_back(std::move(path));
        // The new path is the last one, so its index is the size after the push minus one.
        return static_cast<int>(wayPoints->WayPoints.size()) - 1;
    }
    // The first house that is not the main one, or null if the city has none.
    HouseController* Ordinary() const
    {
        for (auto* house : city->Houses())
            if (!house->IsMain())
                return house;
        return nullptr;
    }
    /// A healer sent to `house` along path `index` (walked backwards, as from the street).
    CrowdMemberController* SendHealer(HouseController& house, int index)
    {
        // A copy, so reversing it leaves the city's stored path in its own order for later
        // walkers.
        auto path = city->WayPointController()->GetPath(index);
        std::reverse(path.begin(), path.end());
        auto* member = crowd->CreateCrowd();
        // An EXPECT, because the fatal ASSERT macros return without a value and cannot be used in
        // a function that returns a pointer. The null check below therefore still matters.
        EXPECT_NE(member, nullptr);
        if (member)
        {
            // The member is put on the first point of the reversed path before it receives that
            // path, so the walk begins at the street end.
            member->transform().SetPosition(path.front()->transform().position());
            member->SetPath(path, house);
        }
        return member;
    }

    // Both stay null until LoadBossCity has run, so it must come before AddPath, Ordinary and
    // SendHealer.
    CityController* city = nullptr;
    CrowController* crowd = nullptr;
};

TEST_F(CrowdTest, AnInhabitantWalksFourUnitsInSixSecondsTurningAtTheWayPointsThenReturnsToThePool)
{
    LoadBossCity();
    const int path = AddPath({{-2.0f, -1.0f}, {2.0f, -1.0f}});
    // Compared as a difference, so the test does not depend on what the counter held before.
    const int64_t cashed = Utils::StatsUtils::GetHumans();
    crowd->CreateHuman(path, 0);
    ASSERT_EQ(crowd->ActiveMembers().size(), 1u);
    CrowdMemberController* member = crowd->ActiveMembers().front().Get();
    EXPECT_EQ(Utils::StatsUtils::GetHumans(), cashed + 1);
    EXPECT_EQ(member->CrowMemberType(), CROW_MEMBER_TYPE::BLACK);
    // Despite its name this is the duration of the whole walk in seconds, not a speed: 4 units in
    // 6 s.
    EXPECT_FLOAT_EQ(member->SpeedWalk(), 6.0f);
    EXPECT_EQ(member->gameObject().layer(), Engine::Layers::IgnoreRaycast);

    // Half of the 6 s covers 2 of the 4 units, from x = -2 to about 0. The tolerance leaves room
    // for a walk that is not perfectly even.
    app().Step(3.0);
    EXPECT_NEAR(member->transform().position().x, 0.0f, 0.35f) << "half-way at half time";
    auto* figure = member->AnimationController();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->Skeleton()->sortingOrder(), 1234) << "the start point's trigger met the walking collider";
    EXPECT_TRUE(figure->WalkingRight());

    // 3.0 + 2.9 = 5.9 s, just short of the end, so the member must still be out. The next 0.2 s
    // takes it to 6.1 s, past the end.
    app().Step(2.9);
    EXPECT_TRUE(member->gameObject().activeSelf());
    app().Step(0.2);
    EXPECT_FALSE(member->gameObject().activeSelf()) << "freed after its walk";
    crowd->CreateHuman(path, 0);
    EXPECT_EQ(crowd->ActiveMembers().back().Get(), member) << "the pool hands the same object out again";
}

TEST_F(CrowdTest, AHealerHealsAShareOfFullHpOnArrivalLessOnTheMainHouse)
{
    LoadBossCity();
    const int path = AddPath({{-1.0f, -1.0f}, {0.0f, -1.0f}, {1.0f, -1.0f}});
    struct Case
    {
        HouseController* house;
        double healed;
    };
    HouseController* main = city->GetHouse(HOUSES::MAIN_HOME);
    ASSERT_NE(main, nullptr);
    // With full HP at 1000, an ordinary house gains 30 % (300) and the main house 10 % (100).
    // Starting from 200 the results are 500 and 300, well below the maximum, so no cap can hide a
    // wrong share.
    for (const Case& c : {Case{Ordinary(), 300.0}, Case{main, 100.0}})
    {
        SCOPED_TRACE(Engine::EnumName(c.house->GetHouseType()));
        auto building = c.house->GetBuilding();
        building->SetMaxHP(1000.0);
        building->SetHP(200.0);
        CrowdMemberController* healer = SendHealer(*c.house, path);
        ASSERT_NE(healer, nullptr);
        EXPECT_EQ(healer->CrowMemberType(), CROW_MEMBER_TYPE::WHITE);
        // Reversed, the path runs 1, 0, -1. Without its second point it keeps 1 and -1, a length
        // of 2.
        EXPECT_EQ(healer->PositionsCount(), 2u) << "the second point is dropped";
        EXPECT_DOUBLE_EQ(healer->PathLength(), 2.0);
        EXPECT_EQ(crowd->GetFirstActiveWhiteMember(), healer);
        // The walk's duration plus a small margin, so the healer has arrived, healed and been
        // freed by the checks below.
        app().Step(healer->SpeedWalk() + 0.1);
        EXPECT_DOUBLE_EQ(c.house->GetHP(), 200.0 + c.healed);
        EXPECT_FALSE(healer->gameObject().activeSelf());
        EXPECT_EQ(crowd->GetFirstActiveWhiteMember(), nullptr);
    }
}

TEST_F(CrowdTest, FogAndPartyWavesFrightenAHealerUnlessMembersAreInvulnerable)
{
    LoadBossCity();
    // The healer walks its house's own path, whose points a frightened one walks back over.
    HouseController* house = Ordinary();
    auto* wayPoints = city->WayPointController();
    // A reference into the live path, so clearing and refilling it changes the route that the
    // house itself uses, not a copy.
    auto& own = wayPoints->WayPoints[static_cast<size_t>(house->PathIndex())].WayPoints;
    own.clear();
    // Listed from the house outwards. SendHealer reverses the order, so the healer comes in from x
    // = -2 and heads for x = 1.
    for (float x : {1.0f, 0.0f, -1.0f, -2.0f})
    {
        auto& object = Engine::CreateObject("TestPoint", &wayPoints->gameObject());
        object.SetLayer(City::CityLayers::WayPoints);
        object.transform().SetPosition({x, -1.0f, 0.0f});
        object.AddComponent<Engine::CircleCollider2D>(Engine::CircleCollider2DDef{.isTrigger = true, .radius = 0.06f});
        auto& point = object.AddComponent<WayPoint>();
        point.Setup(WAY_POINT_TYPE::RIGHT, WAY_POINT_TYPE::LEFT, 1234, true);
        own.emplace_back(&point);
    }
    const int path = house->PathIndex();
    for (bool invulnerable : {false, true})
    {
        SCOPED_TRACE(invulnerable ? "invulnerable" : "vulnerable");
        // Set before the healer is sent, and again on each round, because the state is shared by
        // all members.
        CrowController::CrowdState().MembersInvulnerable = invulnerable;
        // Almost no HP left, so a heal that arrives is sure to show as a rise.
        house->GetBuilding()->SetHP(1.0);
        const double hp = house->GetHP();
        CrowdMemberController* healer = SendHealer(*house, path);
        ASSERT_NE(healer, nullptr);
        app().Step(1.6); // past the first two points
        EXPECT_EQ(healer->PathIndex(), 2);
        const int64_t feared = Utils::StatsUtils::GetFearWhitePeople();
        auto* trigger = healer->gameObject().FindChild("trigger");
        ASSERT_NE(trigger, nullptr);
        // Calls the handler directly with the member's trigger collider, so the reaction is tested
        // without playing a skill.
        CrowController::OnSkillTouchedMember(*trigger->GetComponent<Engine::Collider2D>());
        if (invulnerable)
        {
            EXPECT_EQ(healer->CrowMemberType(), CROW_MEMBER_TYPE::WHITE);
            // The healer has already walked 1.6 s, so another full duration is more than enough
            // for the rest of the way.
            app().Step(healer->SpeedWalk());
            EXPECT_GT(house->GetHP(), hp) << "the heal arrives";
            continue;
        }
        EXPECT_EQ(healer->CrowMemberType(), CROW_MEMBER_TYPE::BLACK);
        EXPECT_EQ(Utils::StatsUtils::GetFearWhitePeople(), feared + 1);
        EXPECT_EQ(healer->PositionsCount(), 2u) << "back over the two points it passed";
        // The trigger has to be working again once the member has turned, or way points and skills
        // would no longer meet it.
        EXPECT_TRUE(trigger->GetComponent<Engine::Collider2D>()->enabled());
        EXPECT_TRUE(healer->IsWalking());
        // The walk back has a duration of its own, set when the member turns.
        EXPECT_FLOAT_EQ(healer->SpeedWalk(), 1.5f);
        // The walk back plus a generous 6 s, so a heal that was merely late would have arrived by
        // now and failed the HP check.
        app().Step(healer->SpeedWalk() + 6.0);
        EXPECT_FALSE(healer->IsWalking());
        EXPECT_DOUBLE_EQ(house->GetHP(), hp) << "the heal is lost";
        EXPECT_FALSE(healer->gameObject().activeSelf());
    }
}

TEST_F(CrowdTest, AHealerFrightenedEarlyVanishesAndOneWhoseTurnFailsIsFreedWithAnError)
{
    LoadBossCity();
    HouseController* house = Ordinary();
    const int path = AddPath({{-2.0f, -1.0f}, {0.0f, -1.0f}, {2.0f, -1.0f}});
    CrowdMemberController* early = SendHealer(*house, path);
    ASSERT_NE(early, nullptr);
    // Called before any time has passed. The healer has no points behind it, so it is freed at
    // once instead of being given an empty path.
    early->ReversePath();
    EXPECT_FALSE(early->gameObject().activeSelf()) << "nothing to walk back";

    // The house it walks to is gone before it turns: the member must not stay frozen with its colliders off.
    TestSupport::LogCapture log;
    CrowdMemberController* lost = SendHealer(*house, path);
    ASSERT_NE(lost, nullptr);
    // The frame after this lets the destruction take effect, so the healer's target is gone when
    // it is asked to turn.
    Engine::Destroy(&house->gameObject());
    app().RunFrame();
    lost->ReversePath();
    EXPECT_EQ(log.Count(Engine::Log::Level::Error, "could not turn back"), 1u);
    EXPECT_FALSE(lost->gameObject().activeSelf());
    // The pool hands the same objects out again, so a trigger left off here would carry over to
    // the member's next walk.
    EXPECT_TRUE(lost->gameObject().FindChild("trigger")->GetComponent<Engine::Collider2D>()->enabled());
}

TEST_F(CrowdTest, TheLevelsEndStopsEveryWalkWhereItStands)
{
    LoadBossCity();
    const int path = AddPath({{-2.0f, -1.0f}, {2.0f, -1.0f}});
    crowd->CreateHuman(path, 0);
    crowd->CreateHuman(path, 0);
    app().Step(1.0);
    // One message has to stop every member, which is why two are walking. The freed state is not
    // expected here: stopped members stay in the active list.
    CodeBase::ApplicationLibrary::Common::Messenger::Broadcast(Keys::ON_LEVEL_COMPLETE);
    for (const auto& ref : crowd->ActiveMembers())
    {
        CrowdMemberController* member = ref.Get();
        const auto stopped = member->transform().position();
        EXPECT_FALSE(member->IsWalking());
        EXPECT_EQ(member->AnimationController(), nullptr) << "figures hidden";
        // An unstopped walk covers 4 units in 6 s, so this second would move it by about 0.67. The
        // position must match exactly, not just nearly.
        app().Step(1.0);
        EXPECT_EQ(member->transform().position().x, stopped.x);
    }
}

TEST_F(CrowdTest, AStoredInvulnerabilityIsClearedOnlyAboveSevenDestroyedCities)
{
    // The limit and the first count above it. The order matters, since the counter can only be
    // raised: the first round climbs to 7 and the second adds one more.
    for (int cities : {7, 8})
    {
        SCOPED_TRACE(cities);
        while (Utils::CitiesUtils::GetCountDestroyedCity() < cities)
            Utils::CitiesUtils::IncreaseCountDestroyedCity();
        // Stored before the city loads, because the flag is read, and possibly cleared, while the
        // crowd is being set up.
        store.SetLong(CrowController::STR_INVULNERABLE_CROWD, 1);
        LoadBossCity();
        // 7 > 7 is false, so the flag stays at 1 and the members are invulnerable. With 8 it is
        // cleared both in memory and in the store.
        const bool cleared = cities > 7;
        EXPECT_EQ(CrowController::MembersInvulnerable(), !cleared);
        EXPECT_EQ(store.GetLong(CrowController::STR_INVULNERABLE_CROWD), cleared ? 0 : 1);
    }
}

// The shipped city paths carry members from every house's door: each layout's crowd walks off at its exit.
TEST_F(CrowdTest, EveryHouseDoorOfTheShippedCityStartsAWalkToTheStreet)
{
    LoadBossCity();
    for (auto* house : city->Houses())
    {
        if (house->IsMain())
            continue;
        SCOPED_TRACE(Engine::EnumName(house->GetHouseType()));
        // Members from earlier houses are still walking, as no time passes in this loop, so each
        // door is judged by a growth of one.
        const size_t before = crowd->ActiveMembers().size();
        crowd->CreateHuman(house->PathIndex(), house->StartIndexPoint());
        ASSERT_EQ(crowd->ActiveMembers().size(), before + 1);
        // A member can be created and still have nowhere to go, so the length shows that the
        // door's start index leaves a real stretch to walk.
        EXPECT_GT(crowd->ActiveMembers().back()->PathLength(), 0.5);
    }
}

class CrowdFigureTest : public TestSupport::HeadlessAppTest
{
protected:
    // Builds a lone figure in a scene of its own, without a city or crowd. The scene owns it, so
    // the pointer is good only until the next call loads another scene.
    CrowdMemberAnimationController* MakeFigure()
    {
        CrowdMemberAnimationController* figure = nullptr;
        LoadTestScene([&](Engine::Scene& scene) {
            auto& object = scene.CreateObject("Figure");
            auto& skeleton = object.AddComponent<Engine::SkeletonView>();
            skeleton.SetSkeleton("crowd_black");
            figure = &object.AddComponent<CrowdMemberAnimationController>();
            figure->SetSkeleton(&skeleton);
        });
        return figure;
    }
};

// The direction a figure faces, used both for where a case starts and for where it must end.
enum class Before
{
    Front,
    Right,
    Left,
    Back
};
// One row of the table: a figure facing `before` meets a way point of type `point` as a `member`,
// and must then play `clip`, mirrored or not, and face `after`.
struct DirectionCase
{
    Before before;
    WAY_POINT_TYPE point;
    CROW_MEMBER_TYPE member;
    std::string clip;
    bool mirrored;
    Before after;
};

TEST_F(CrowdFigureTest, EachWayPointPicksTheClipOfTheDirectionTable)
{
    using W = WAY_POINT_TYPE;
    using M = CROW_MEMBER_TYPE;
    using A = CrowdMemberAnimationController;
    // Turns from the left reuse the right-hand clip mirrored, as in the second and third rows.
    // White members play the side walks without a turn and keep their recorded direction: from the
    // back, a RIGHT point gives WalkSideRight yet still reads Back, while a black member plays the
    // turning clip and then reads Right.
    const std::vector<DirectionCase> cases = {
        {Before::Front, W::FRONT, M::BLACK, A::WalkFront, false, Before::Front},
        {Before::Right, W::FRONT, M::WHITE, A::RotateRightToFront, false, Before::Front},
        {Before::Left, W::FRONT, M::WHITE, A::RotateRightToFront, true, Before::Front},
        {Before::Back, W::FRONT, M::WHITE, A::WalkFront, false, Before::Front},
        {Before::Back, W::RIGHT, M::WHITE, A::WalkSideRight, false, Before::Back},
        {Before::Front, W::RIGHT, M::BLACK, A::RotateFrontToRight, false, Before::Right},
        {Before::Back, W::RIGHT, M::BLACK, A::WalkBackToSideRight, false, Before::Right},
        {Before::Left, W::RIGHT, M::BLACK, A::WalkSideRight, false, Before::Right},
        {Before::Left, W::BACK, M::WHITE, A::WalkBack, false, Before::Back},
        {Before::Left, W::BACK, M::BLACK, A::WalkSideRightToBack, true, Before::Back},
        {Before::Right, W::BACK, M::BLACK, A::WalkSideRightToBack, false, Before::Back},
        {Before::Front, W::BACK, M::BLACK, A::WalkBack, false, Before::Back},
        {Before::Front, W::LEFT, M::WHITE, A::WalkSideLeft, false, Before::Front},
        {Before::Front, W::LEFT, M::BLACK, A::WalkSideLeft, false, Before::Left},
    };
    // Back is what remains when none of the other three directions is set.
    auto direction = [](const A& f) {
        return f.WalkingFront()   ? Before::Front
               : f.WalkingRight() ? Before::Right
               : f.WalkingLeft()  ? Before::Left
                                  : Before::Back;
    };
    for (size_t i = 0; i < cases.size(); ++i)
    {
        const auto& c = cases[i];
        SCOPED_TRACE("case " + std::to_string(i));
        // A new figure for each case, so no mirroring or direction carries over from the one
        // before.
        A* figure = MakeFigure();
        // Bring the figure to its previous direction with black members' settled walks.
        switch (c.before)
        {
        case Before::Front:
            // A new figure already faces the front.
            break;
        case Before::Right:
            figure->SetAnimation(W::RIGHT, M::BLACK);
            // From the front, a RIGHT point starts a turning clip for a black member. This settles
            // it into the walk at once, without stepping time. LEFT and BACK go straight to a
            // walking clip from the front, so they need no such call.
            figure->GoRight();
            break;
        case Before::Left:
            figure->SetAnimation(W::LEFT, M::BLACK);
            break;
        case Before::Back:
            figure->SetAnimation(W::BACK, M::BLACK);
            break;
        }
        // Checks the preparation itself, so a wrong start is not mistaken for a wrong table entry.
        ASSERT_EQ(direction(*figure), c.before);
        figure->SetAnimation(c.point, c.member);
        EXPECT_EQ(figure->CurrentAnimation(), c.clip);
        EXPECT_EQ(figure->transform().localScale().x < 0.0f, c.mirrored);
        EXPECT_EQ(direction(*figure), c.after);
    }

    // A turn played once settles into its walk, unmirrored.
    A* figure = MakeFigure();
    figure->SetAnimation(W::LEFT, M::BLACK);
    // From the left this plays the mirrored side-to-back turn, as in the table. Once the turn has
    // run out, the figure must be on WalkBack with a positive x scale, or it would go on walking
    // mirrored.
    figure->SetAnimation(W::BACK, M::BLACK);
    app().Step(0.3);
    EXPECT_EQ(figure->CurrentAnimation(), A::WalkBack);
    EXPECT_GT(figure->transform().localScale().x, 0.0f);
}
} // namespace
