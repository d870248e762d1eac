/*
 * Checks the damage, lifetime and start angle of TouchWarm in a scene of three houses. The fixture
 * sets the map, starts and then builds the houses; StillWarm places a trigger circle that does not
 * move, so contact depends on the chosen point alone. The tests step time and compare a house's
 * lost HP with the warm's own DamagePerCooldown, or ask a Ref whether the warm still exists.
 */
#include <gtest/gtest.h>

#include "../Character/TapAttackFixture.h"
#include "Scripts/Effects/TouchWarm.h"

namespace
{
class TouchWarmTest : public GameTests::TapAttackFixture
{
protected:
    void SetUp() override
    {
        TapAttackFixture::SetUp();
        SetMap({{{CITIES::CITY_1_1}}});
        Start();
        BuildScene(
            {{HOUSES::HOME_17, {-2.5f, -1.0f}}, {HOUSES::HOME_4, {2.5f, -1.0f}}, {HOUSES::HOME_3, {0.0f, 3.0f}}});
    }

    /// A warm that stands still (no speed, no swing) at the point.
    Entities::TouchWarm& StillWarm(Engine::Vector3 at, float lifetime)
    {
        Engine::Template still{"StillWarm", [lifetime](Engine::GameObject& root) {
                                   root.SetLayer(Engine::Layers::IgnoreRaycast);
                                   root.AddComponent<Engine::CircleCollider2D>(
                                       Engine::CircleCollider2DDef{.isTrigger = true, .radius = 0.1f});
                                   root.AddComponent<Entities::TouchWarm>().Setup(
                                       {.speed = 0.0f, .lifetime = lifetime, .swingWidth = 0.0f});
                               }};
        return *Engine::Instantiate(still, at).GetComponent<Entities::TouchWarm>();
    }
    double Lost(const HouseController& house) const { return house.GetMaxHP() - house.GetHP(); }
};

TEST_F(TouchWarmTest, StayingOnAHouseHitsOnEntryThenOncePerCooldown)
{
    HouseController& house = *houses[0];
    // A lifetime of -1 means no time limit, so the warm stays on the house for as long as the test
    // steps.
    auto& warm = StillWarm({-2.5f, -0.5f, 0.0f}, -1.0f);
    const double hit = warm.DamagePerCooldown();
    // 0.1 s is short of the 0.15 s cooldown; the next step brings the total to 0.3 s, past it.
    Step(0.1);
    EXPECT_NEAR(Lost(house), hit, 1e-9) << "one hit on entry, none in the next steps";
    Step(0.2);
    EXPECT_NEAR(Lost(house), 2.0 * hit, 1e-9) << "the second hit once the stay timer reached 0.15 s";
    // A warm without a lifetime neither fades nor ends by time.
    Step(3.0);
    EXPECT_TRUE(warm.gameObject().activeInHierarchy());
    EXPECT_FALSE(warm.gameObject().IsDestroying());
}

TEST_F(TouchWarmTest, ATimedWarmEndsAfterItsLifetime)
{
    // A Ref can still be asked after the object is destroyed, when a plain reference would dangle.
    // The point lies well below the houses, so time alone ends this warm.
    Engine::Ref<Entities::TouchWarm> warm(&StillWarm({0.0f, -4.0f, 0.0f}, 0.5f));
    Step(0.5);
    EXPECT_TRUE(warm.IsAlive());
    Step(0.2);
    EXPECT_FALSE(warm.IsAlive());
}

TEST_F(TouchWarmTest, EndingOnContactPassesDeadHousesAndEndsOnALivingOne)
{
    HouseController& dead = *houses[0];
    // Killed before the warm appears, so its first contact is already with a dead house.
    dead.MakeHitDamage(dead.GetHP(), DMG_PLACE::TOUCH);
    ASSERT_TRUE(dead.IsDead());
    Engine::Ref<Entities::TouchWarm> passing(StillWarm({-2.5f, -0.5f, 0.0f}, -1.0f).SetDestroyOnTrigger(true));
    Step(0.2);
    EXPECT_TRUE(passing.IsAlive());

    HouseController& living = *houses[1];
    // Same height over the other house: just the state of the house differs from the case above.
    Engine::Ref<Entities::TouchWarm> ending(StillWarm({2.5f, -0.5f, 0.0f}, -1.0f).SetDestroyOnTrigger(true));
    Step(0.2);
    EXPECT_FALSE(ending.IsAlive());
    EXPECT_GT(Lost(living), 0.0);
}

TEST_F(TouchWarmTest, StartAnglesComeFromTheRangesTurnedByNinetyDegrees)
{
    Engine::Template ranged{"RangedWarm", [](Engine::GameObject& root) {
                                root.AddComponent<Entities::TouchWarm>().Setup({.rotationRange = {{0.0f, 10.0f}}});
                            }};
    auto* warm = Engine::Instantiate(ranged).GetComponent<Entities::TouchWarm>();
    for (int i = 0; i < 50; ++i)
    {
        const float angle = warm->GetRandomRotationAngle();
        // The range 0 to 10 becomes 90 to 100: a draw of 4 gives 94. The upper end is excluded.
        EXPECT_GE(angle, 90.0f);
        EXPECT_LT(angle, 100.0f);
    }
}
} // namespace
