// Particle emission: a cycle that ends unless it loops, the living-particle limit, the circle's outer band.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"
#include "TestSupport.h"

using namespace Engine;

namespace
{
// Gives each test a particle system in a loaded scene that does not start by itself, so the test
// decides when emission begins and how much time passes.
class ParticleSystemTest : public TestSupport::HeadlessAppTest
{
protected:
    // The callback given to LoadTestScene fills the pointer, so it must have run before the
    // return. The caller's settings are applied after playOnAwake is cleared and can therefore
    // override it.
    ParticleSystem& MakeSystem(const std::function<void(ParticleSystem::Settings&)>& configure)
    {
        ParticleSystem* made = nullptr;
        LoadTestScene([&](Scene& s) {
            made = &s.CreateObject("fx").AddComponent<ParticleSystem>();
            made->main().playOnAwake = false;
            configure(made->main());
        });
        return *made;
    }
};

TEST_F(ParticleSystemTest, ACycleEndsUnlessItLoopsAndTheLimitCapsTheLivingParticles)
{
    ParticleSystem& system = MakeSystem([](ParticleSystem::Settings& m) {
        m.duration = 1.0f;
        m.loop = false;
        m.rateOverTime = 30.0f;
        m.startLifetime = MinMax::Constant(5.0f);
        m.maxParticles = 12;
    });
    system.Play();
    // Half a second at 30 per second would give 15 particles, so the limit of 12 is what stops the
    // count.
    system.Simulate(0.5f);
    EXPECT_EQ(system.particleCount(), 12) << "emission stops at the limit";
    // The total is now 1.1 seconds, past the 1 second cycle but far below the 5 second lifetime,
    // so emission has ended while the particles remain.
    system.Simulate(0.6f);
    EXPECT_FALSE(system.isEmitting()) << "a non-looping system stops after one cycle";
    EXPECT_TRUE(system.IsAlive()) << "its particles live on";

    // Looping again, with a higher limit: emission resumes and goes past the first cycle.
    system.main().loop = true;
    system.main().maxParticles = 200;
    system.Play();
    system.Simulate(2.5f);
    EXPECT_TRUE(system.isEmitting());
    // The 12 old particles are at most 3.6 seconds old and still alive. One more cycle would add
    // only 30, making 42, so a count above 60 needs emission beyond the first cycle; 2.5 seconds
    // at 30 per second add about 75.
    EXPECT_GT(system.particleCount(), 60);
    EXPECT_LE(system.particleCount(), 200);

    // A limit of zero emits nothing.
    system.Clear();
    system.main().maxParticles = 0;
    // Looping is still on from the step above, so the end of a cycle cannot be the reason for the
    // zero.
    system.Simulate(1.0f);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ACircleEmitsFromItsOuterBandOnly)
{
    struct Case
    {
        float thickness;
        float minDistance;
    };
    // The smallest distance is radius * (1 - thickness): with radius 2, thickness 0.25 gives 1.5,
    // thickness 0 gives the rim itself at 2, and thickness 1 gives the centre at 0.
    for (const Case c : {Case{1.0f, 0.0f}, Case{0.25f, 1.5f}, Case{0.0f, 2.0f}})
    {
        SCOPED_TRACE(c.thickness);
        ParticleSystem& system = MakeSystem([&](ParticleSystem::Settings& m) {
            m.shape = ParticleShape::Circle;
            m.radius = 2.0f;
            m.radiusThickness = c.thickness;
            // With no speed and local positions, a particle's position is the point where it was
            // emitted, measured from the centre of the circle.
            m.startSpeed = MinMax::Constant(0.0f);
            m.worldSpace = false;
            m.maxParticles = 400;
        });
        system.Emit(400);
        std::vector<Particle> particles;
        ASSERT_EQ(system.GetParticles(particles), 400);
        float nearest = 10.0f;
        for (const Particle& p : particles)
        {
            const float distance = std::hypot(p.position.x, p.position.y);
            EXPECT_GE(distance, c.minDistance - 1e-4f);
            EXPECT_LE(distance, 2.0f + 1e-4f);
            nearest = std::min(nearest, distance);
        }
        // For the full disc the lower bound of 0 holds for any point, so it proves nothing. This
        // check asks for a particle near the centre: the inner 0.5 is 1/16 of the area, about 25
        // of 400 if they spread evenly.
        if (c.thickness == 1.0f)
        {
            EXPECT_LT(nearest, 0.5f) << "the whole disc emits";
        }
    }
}
} // namespace
