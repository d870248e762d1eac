/*
 * Checks trigger events, body movement and the point and ray queries by running real scenes
 * without a window. The trigger tests share a still zone and a mover, each with a probe that
 * records what it receives; a test moves or changes the mover, runs fixed steps and compares the
 * counts. The layer matrix is shared by the whole process, so it is reset around each of these
 * tests. The query tests build their own scenes, and the last one compares the two broad phases on
 * the same colliders.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Physics2D.h"
#include "Engine/Random.h"
#include "Engine/Scene.h"
#include "TestSupport.h"

using namespace Engine;

namespace
{
/// Counts the trigger events its object receives and remembers their order.
class TriggerProbe : public Behaviour
{
public:
    int enters = 0;
    int stays = 0;
    int exits = 0;
    std::vector<std::string> events;
    // Optional; runs inside the enter callback after the event is recorded, so a test can change
    // the scene while events are being sent.
    std::function<void(Collider2D&)> onEnter;

protected:
    void OnTriggerEnter(Collider2D& other) override
    {
        ++enters;
        events.push_back("enter " + other.gameObject().name());
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerStay(Collider2D& other) override
    {
        ++stays;
        events.push_back("stay " + other.gameObject().name());
    }
    void OnTriggerExit(Collider2D& other) override
    {
        ++exits;
        events.push_back("exit " + other.gameObject().name());
    }
};

/// Counts fixed steps, to compare stays against.
class StepCounter : public Behaviour
{
public:
    int steps = 0;

protected:
    void OnFixedStep() override { ++steps; }
};

class TriggerTest : public TestSupport::HeadlessAppTest
{
protected:
    // The zone spans -1 to 1 on both axes. The mover starts at x 5 with radius 0.5, so its edge is
    // at 4.5 and the two begin apart. Only the zone is a trigger, which is enough for both objects
    // to get events.
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        Physics2D::ResetLayerCollisionMatrix();
        LoadTestScene([this](Scene& scene) {
            GameObject& z = scene.CreateObject("Zone");
            zoneCollider = &z.AddComponent<BoxCollider2D>(BoxCollider2DDef{.isTrigger = true, .size = {2.0f, 2.0f}});
            zoneProbe = &z.AddComponent<TriggerProbe>();
            counter = &z.AddComponent<StepCounter>();
            GameObject& m = scene.CreateObject("Mover");
            m.transform().SetPosition({5.0f, 0.0f, 0.0f});
            moverCollider = &m.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.5f});
            moverProbe = &m.AddComponent<TriggerProbe>();
            zone = &z;
            mover = &m;
        });
    }
    void TearDown() override
    {
        // A layer pair ignored by one test would otherwise stay ignored in the next.
        Physics2D::ResetLayerCollisionMatrix();
        HeadlessAppTest::TearDown();
    }
    /// Frames until at least one more fixed step ran.
    void StepFixed(int steps = 1)
    {
        // A frame need not match one fixed step, so this counts steps and not frames. The last
        // frame may run past the target; a test that needs the exact number reads the counter.
        int target = counter->steps + steps;
        while (counter->steps < target)
            app().RunFrame();
    }

    GameObject* zone = nullptr;
    GameObject* mover = nullptr;
    BoxCollider2D* zoneCollider = nullptr;
    CircleCollider2D* moverCollider = nullptr;
    TriggerProbe* zoneProbe = nullptr;
    TriggerProbe* moverProbe = nullptr;
    StepCounter* counter = nullptr;
};

TEST_F(TriggerTest, EnterOnceStayEveryStepExitOnLeaving)
{
    StepFixed(3);
    EXPECT_EQ(zoneProbe->enters + zoneProbe->stays, 0);

    mover->transform().SetPosition({1.2f, 0.0f, 0.0f}); // circle edge reaches into the box
    StepFixed();
    int stepsAtEnter = counter->steps;
    StepFixed(4);
    EXPECT_EQ(zoneProbe->enters, 1);
    EXPECT_EQ(moverProbe->enters, 1);
    // The first stay comes in the same step as the enter. With four steps after the one that
    // entered, that makes 4 + 1 = 5 stays.
    EXPECT_EQ(zoneProbe->stays, counter->steps - stepsAtEnter + 1);
    EXPECT_EQ(zoneProbe->events.front(), "enter Mover");
    EXPECT_EQ(zoneProbe->events[1], "stay Mover");

    // The circle's edge is now at 2.5, clear of the box. The second step shows that the exit is
    // not repeated.
    mover->transform().SetPosition({3.0f, 0.0f, 0.0f});
    StepFixed(2);
    EXPECT_EQ(zoneProbe->exits, 1);
    EXPECT_EQ(moverProbe->exits, 1);
    EXPECT_EQ(zoneProbe->enters, 1);
}

TEST_F(TriggerTest, DisablingOrDeactivatingExitsAtOnceAndReEntersLater)
{
    mover->transform().SetPosition({0.0f, 0.0f, 0.0f});
    StepFixed();
    ASSERT_EQ(zoneProbe->enters, 1);

    moverCollider->SetEnabled(false);
    // No step runs between the call and this check, so the exit is sent from within SetEnabled.
    // The enter after enabling again waits for the next step.
    EXPECT_EQ(zoneProbe->exits, 1) << "exit is sent when the collider is disabled";
    StepFixed(2);
    EXPECT_EQ(zoneProbe->enters, 1);
    moverCollider->SetEnabled(true);
    StepFixed();
    EXPECT_EQ(zoneProbe->enters, 2);

    mover->SetActive(false);
    // Deactivating the whole object behaves like disabling its collider: the exit comes at once
    // and the enter with a later step.
    EXPECT_EQ(zoneProbe->exits, 2);
    StepFixed();
    mover->SetActive(true);
    StepFixed();
    EXPECT_EQ(zoneProbe->enters, 3);
    EXPECT_EQ(moverProbe->enters, 3);
}

TEST_F(TriggerTest, DestroyedColliderExitsCleanly)
{
    mover->transform().SetPosition({0.0f, 0.0f, 0.0f});
    // Destroys the mover from inside the zone's own enter callback, while the physics pass is
    // still sending events.
    zoneProbe->onEnter = [this](Collider2D& other) { Destroy(&other.gameObject()); };
    StepFixed(3);
    EXPECT_EQ(zoneProbe->enters, 1);
    // The zone still gets the matching exit for an object that is gone, and only its own collider
    // stays registered.
    EXPECT_EQ(zoneProbe->exits, 1);
    EXPECT_EQ(Physics2D::RegisteredColliderCount(), 1u);
    EXPECT_EQ(Physics2D::ActivePairCount(), 0u);
}

TEST_F(TriggerTest, LayerMatrixAndSolidPairsAreFiltered)
{
    mover->SetLayer(8);
    // The zone was left on layer 0, so this pair of layers covers exactly the two objects. They
    // overlap, yet no event is sent.
    Physics2D::IgnoreLayerCollision(0, 8);
    mover->transform().SetPosition({0.0f, 0.0f, 0.0f});
    StepFixed(2);
    EXPECT_EQ(zoneProbe->enters, 0);

    // Passing false lets the layers meet again. The mover has not moved; the overlap that was
    // there all along enters at the next step.
    Physics2D::IgnoreLayerCollision(0, 8, false);
    StepFixed();
    EXPECT_EQ(zoneProbe->enters, 1);

    // Two solid colliders never report.
    zoneCollider->SetIsTrigger(false);
    StepFixed();
    // The mover was solid from the start, so the pair now has no trigger left. It ends with one
    // exit, although the shapes still overlap.
    EXPECT_EQ(zoneProbe->exits, 1);
    StepFixed(2);
    EXPECT_EQ(zoneProbe->enters, 1);
}

TEST_F(TriggerTest, BodyMovesItsCollidersBeforeThePass)
{
    auto& body = mover->AddComponent<Rigidbody2D>(Rigidbody2DDef{.velocity = {-50.0f, 0.0f}});
    StepFixed(); // 5 - 50 * 0.02 = 4
    EXPECT_NEAR(body.position().x, 4.0f, 1e-4f);
    // Without this the old velocity would still be set during the step that carries out
    // MovePosition.
    body.SetVelocity({});
    body.MovePosition({0.5f, 0.5f});
    StepFixed();
    // The target lies inside the zone and the enter is seen after the same wait. If overlaps were
    // tested before bodies move, it would come one step late.
    EXPECT_EQ(zoneProbe->enters, 1);
}

class QueryTest : public TestSupport::HeadlessAppTest
{
};

TEST_F(QueryTest, PointAndRayQueriesFollowShapesLayersAndDepth)
{
    BoxCollider2D* rotated = nullptr;
    CircleCollider2D* scaled = nullptr;
    CapsuleCollider2D* capsule = nullptr;
    PolygonCollider2D* concave = nullptr;
    Collider2D* hidden = nullptr;
    LoadTestScene([&](Scene& scene) {
        GameObject& a = scene.CreateObject("Rotated");
        a.transform().SetLocalRotationZ(45.0f);
        a.transform().SetPosition({0.0f, 0.0f, 1.0f});
        rotated = &a.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {2.0f, 2.0f}});
        GameObject& b = scene.CreateObject("Scaled");
        b.transform().SetPosition({0.0f, 0.0f, -1.0f});
        b.transform().SetLocalScale({3.0f, 1.0f, 1.0f});
        scaled = &b.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.5f}); // world radius 1.5
        GameObject& c = scene.CreateObject("Capsule");
        c.transform().SetPosition({10.0f, 0.0f, 0.0f});
        // A 1 by 4 capsule has radius 0.5, with cap centres 1.5 above and below the middle. The
        // point (10.45, 1.9) is about 0.6 from the upper one, so it is outside although it lies
        // within the bounding box.
        capsule = &c.AddComponent<CapsuleCollider2D>(CapsuleCollider2DDef{.size = {1.0f, 4.0f}});
        GameObject& d = scene.CreateObject("Concave");
        d.transform().SetPosition({20.0f, 0.0f, 0.0f});
        // A "U": the notch between x in (-1, 1) above y = 0 is outside.
        concave = &d.AddComponent<PolygonCollider2D>(
            PolygonCollider2DDef{.points = {{-2, -1}, {2, -1}, {2, 2}, {1, 2}, {1, 0}, {-1, 0}, {-1, 2}, {-2, 2}}});
        GameObject& e = scene.CreateObject("Hidden");
        // This circle covers the origin and has the lowest z, so it would come first in the point
        // queries there if its layer were not left out by default.
        e.SetLayer(Layers::IgnoreRaycast);
        e.transform().SetPosition({0.0f, 0.0f, -5.0f});
        hidden = &e.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 5.0f});
    });

    // The rotated square reaches sqrt(2) along the axes; the scaled circle 1.5 along x, 1.5 along y.
    EXPECT_TRUE(rotated->OverlapPoint({1.35f, 0.0f}));
    // Inside the square if it were not rotated, but 0.9 + 0.9 = 1.8 is more than sqrt(2), so it is
    // outside the turned one.
    EXPECT_FALSE(rotated->OverlapPoint({0.9f, 0.9f}));
    EXPECT_TRUE(scaled->OverlapPoint({1.4f, 0.0f}));
    EXPECT_TRUE(capsule->OverlapPoint({10.0f, 1.9f}));
    EXPECT_FALSE(capsule->OverlapPoint({10.45f, 1.9f}));
    EXPECT_TRUE(concave->OverlapPoint({21.5f, 1.5f}));
    EXPECT_FALSE(concave->OverlapPoint({20.0f, 1.0f}));

    auto all = Physics2D::OverlapPointAll({0.0f, 0.0f});
    ASSERT_EQ(all.size(), 2u) << "Ignore Raycast is left out by default";
    EXPECT_EQ(all[0], scaled) << "nearer z first";
    EXPECT_EQ(all[1], rotated);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), scaled);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.0f, 0.0f}, Physics2D::AllLayers).front(), hidden);
    EXPECT_EQ(Physics2D::OverlapPoint({50.0f, 0.0f}), nullptr);

    RaycastHit2D hit = Physics2D::Raycast({5.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, capsule);
    // The capsule's left side is at 10 - 0.5 = 9.5, which is 4.5 from the start at 5. The normal
    // points back towards the ray, and the limit of 4 below falls short of it.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({5.0f, 0.0f}, {1.0f, 0.0f}, 4.0f));
    auto hits = Physics2D::RaycastAll({-10.0f, 0.0f}, {1.0f, 0.0f}, 100.0f);
    // Hits are sorted by distance, one for each collider: the circle's edge at -1.5 gives 8.5, the
    // rotated corner at about -1.41 gives 8.59, the capsule 19.5, and the "U" at x 18 gives 28.
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider, scaled);
    EXPECT_NEAR(hits[0].distance, 8.5f, 1e-4f);
    EXPECT_EQ(hits[3].collider, concave);
    EXPECT_NEAR(hits[3].distance, 28.0f, 1e-4f);
}

TEST_F(QueryTest, GridAndBruteForceFindTheSamePairs)
{
    std::vector<TriggerProbe*> probes;
    LoadTestScene([&](Scene& scene) {
        // A fixed seed gives the same layout on each run, so a difference between the two methods
        // can be reproduced.
        Random::InitState(7);
        for (int i = 0; i < 300; ++i)
        {
            GameObject& o = scene.CreateObject("C" + std::to_string(i));
            o.transform().SetPosition({Random::Range(-20.0f, 20.0f), Random::Range(-20.0f, 20.0f), 0.0f});
            if (i % 3 == 0)
                o.AddComponent<BoxCollider2D>(
                    BoxCollider2DDef{.isTrigger = i % 2 == 0, .size = {Random::Range(0.2f, 3.0f), 1.0f}});
            else
                o.AddComponent<CircleCollider2D>(
                    CircleCollider2DDef{.isTrigger = i % 2 == 0, .radius = Random::Range(0.1f, 1.5f)});
            if (i == 0) // one collider far larger than the rest exercises the oversized path
                o.AddComponent<CircleCollider2D>(CircleCollider2DDef{.isTrigger = true, .radius = 12.0f});
            probes.push_back(&o.AddComponent<TriggerProbe>());
        }
    });
    Physics2D::SetBroadPhase(Physics2D::BroadPhase::BruteForce);
    Physics2D::Simulate(0.02f);
    size_t brutePairs = Physics2D::ActivePairCount();
    std::vector<int> bruteEnters;
    for (auto* p : probes)
        bruteEnters.push_back(p->enters);
    Physics2D::SetBroadPhase(Physics2D::BroadPhase::Grid);
    // Nothing moves between the two passes, so the grid must find the pairs that are already
    // active. A pair it missed would show as an exit, and an extra one as a new enter.
    Physics2D::Simulate(0.02f);
    // Guards against a layout so sparse that both methods would agree on almost nothing.
    EXPECT_GT(brutePairs, 50u);
    EXPECT_EQ(Physics2D::ActivePairCount(), brutePairs);
    for (size_t i = 0; i < probes.size(); ++i)
    {
        EXPECT_EQ(probes[i]->enters, bruteEnters[i]) << "no pair enters twice when the broad phase changes";
        EXPECT_EQ(probes[i]->exits, 0);
    }
}
} // namespace
