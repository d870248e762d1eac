/*
 * Checks two transform helpers in a headless scene: picking the nearest of several transforms and
 * turning an object in the plane to face a point. The fixture loads an empty scene before a test,
 * and Make fills it with named objects at given positions. The expected values are worked out from
 * those positions, including ties, null entries, an empty list and a target at the object's own
 * place.
 */
#include "ApplicationLibrary/Utils/TransformExtensions.h"

#include <vector>

#include <gtest/gtest.h>

#include "Engine/Scene.h"
#include "TestSupport.h"

namespace
{
using ApplicationLibrary::Utils::TransformExtensions;

class TransformExtensionsTest : public TestSupport::HeadlessAppTest
{
protected:
    Engine::Transform& Make(const char* name, Engine::Vector3 position)
    {
        auto& object = app().scenes().activeScene()->CreateObject(name);
        object.transform().SetPosition(position);
        return object.transform();
    }
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        // Make creates its objects in the active scene, so one has to be loaded first, even if
        // empty.
        LoadTestScene([](Engine::Scene&) {});
    }
};

TEST_F(TransformExtensionsTest, GetClosestMeasuresFromThePositionPlusOffset)
{
    Engine::Transform& self = Make("self", {0, 0, 0});
    Engine::Transform& left = Make("left", {-2, 0, 0});
    Engine::Transform& right = Make("right", {3, 0, 0});
    Engine::Transform& tieRight = Make("tie", {3, 0, 0});
    // The null entry must be skipped, not dereferenced. From the origin, left is 2 away and the
    // other two are 3 away.
    const std::vector<Engine::Transform*> all{&right, &tieRight, nullptr, &left};
    EXPECT_EQ(TransformExtensions::GetClosest(self, all), &left);
    // Measured from x = 2, left is 4 away while right and tie are both 1 away.
    EXPECT_EQ(TransformExtensions::GetClosest(self, all, {2, 0, 0}), &right); // ties keep the first
    // z counts: the distance is three-dimensional.
    Engine::Transform& far = Make("far", {-1, 0, 10});
    // By x alone far would win with 1 against 2, but its z of 10 puts it about 10.05 away.
    EXPECT_EQ(TransformExtensions::GetClosest(self, std::vector<Engine::Transform*>{&far, &left}), &left);
    EXPECT_EQ(TransformExtensions::GetClosest(self, std::vector<Engine::Transform*>{}), nullptr);
}

TEST_F(TransformExtensionsTest, LookAt2DPointsTheUpAxisAtTheTarget)
{
    Engine::Transform& self = Make("self", {1, 1, 0});
    struct Case
    {
        Engine::Vector3 target;
        float degrees;
    };
    // The angle is that of the direction minus 90 degrees, because the up axis does the pointing.
    // From (1, 1), the target (5, 1) lies at 0 degrees and gives -90, and (1, -2) lies at -90 and
    // gives -180. A target at the object's own position has no direction; it counts as 0 degrees
    // and gives -90.
    for (const Case& c : std::vector<Case>{
             {{1, 5, 0}, 0.0f}, {{5, 1, 0}, -90.0f}, {{-3, 1, 0}, 90.0f}, {{1, -2, 0}, -180.0f}, {{1, 1, 0}, -90.0f}})
    {
        TransformExtensions::LookAt2D(self, c.target);
        EXPECT_NEAR(self.rotationZ(), c.degrees, 1e-4f) << c.target.x << "," << c.target.y;
    }
}

TEST_F(TransformExtensionsTest, LookAt2DBoundOnlyMovesTheAngleWhenNegative)
{
    Engine::Transform& self = Make("self", {0, 0, 0});
    // The target is straight up, so the plain angle is 0 and what remains is the effect of the
    // bound: 30 changes nothing, -30 turns the object by +30.
    TransformExtensions::LookAt2D(self, {0, 4, 0}, 30.0f);
    EXPECT_NEAR(self.rotationZ(), 0.0f, 1e-4f);
    TransformExtensions::LookAt2D(self, {0, 4, 0}, -30.0f);
    EXPECT_NEAR(self.rotationZ(), 30.0f, 1e-4f);
}
} // namespace
