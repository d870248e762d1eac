// The attack scene's collision matrix: effects hit houses through the damage triggers, and nothing else.
#include "Scripts/City/CityLayers.h"

#include <gtest/gtest.h>

#include "Engine/Physics2D.h"

namespace
{
TEST(CityLayers, EffectsMeetOnlyTheHousesDamageTriggers)
{
    using City::CityLayers::HouseDamage;
    using Engine::Layers::Default;
    using Engine::Layers::IgnoreRaycast;
    City::CityLayers::ConfigureCollisions();
    struct Case
    {
        int a;
        int b;
        bool collide;
    };
    // Only the damage triggers and the IgnoreRaycast layer meet among the pairs that involve
    // either; Default against itself must stay on.
    const Case cases[] = {{HouseDamage, IgnoreRaycast, true},    {HouseDamage, Default, false},
                          {HouseDamage, HouseDamage, false},     {IgnoreRaycast, Default, false},
                          {IgnoreRaycast, IgnoreRaycast, false}, {Default, Default, true}};
    for (const Case& c : cases)
    {
        // Both orders are asked, since the answer must not depend on which layer is named first.
        EXPECT_EQ(!Engine::Physics2D::GetIgnoreLayerCollision(c.a, c.b), c.collide) << c.a << " x " << c.b;
        EXPECT_EQ(!Engine::Physics2D::GetIgnoreLayerCollision(c.b, c.a), c.collide) << c.b << " x " << c.a;
    }
    // The matrix is shared by the whole process, so it is put back for later tests. The checks
    // above do not end the test on failure, so this line is still reached.
    Engine::Physics2D::ResetLayerCollisionMatrix();
}
} // namespace
