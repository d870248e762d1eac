/*
 * Drives Timers through a headless application in fixed amounts of time and counts the callbacks.
 * Timers follow scaled game time unless they ask for the unscaled clock. They end when they have
 * run, are disposed, lose their owner or throw.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Engine/Timers.h"
#include "TestSupport.h"

using namespace Engine;

namespace
{
class Owner : public Behaviour
{
};
} // namespace

class TimersTest : public TestSupport::HeadlessAppTest
{
};

TEST_F(TimersTest, OneShotRunsOnGameTimeAndStopsAtTimeScaleZero)
{
    int fired = 0;
    auto timer = Timers::Timer(nullptr, 0.5, [&] { ++fired; });
    Time::SetTimeScale(0.0f);
    app().Step(2.0);
    EXPECT_EQ(fired, 0);
    Time::SetTimeScale(1.0f);
    // 0.45 s is short of the 0.5 s due time; the next 0.1 s brings the total to 0.55 and fires it.
    // The two seconds at scale zero added nothing.
    app().Step(0.45);
    EXPECT_EQ(fired, 0);
    app().Step(0.1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer.IsActive());
    app().Step(1.0);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimersTest, UnscaledIntervalKeepsRunningWhilePaused)
{
    int fired = 0;
    Time::SetTimeScale(0.0f);
    Timers::Interval(
        nullptr, 0.2, [&] { ++fired; }, TimerClock::Unscaled);
    // The extra 1/120 s keeps rounding from losing the fifth firing at 1.0 s, and the sixth at 1.2
    // s is still far away.
    app().Step(1.0 + 1.0 / 120.0);
    EXPECT_EQ(fired, 5);
}

TEST_F(TimersTest, ZeroDueFiresAtTheNextPassThenEveryPeriodAndCatchesUp)
{
    std::vector<double> times;
    Timers::Timer(nullptr, 0.0, 1.0, [&] { times.push_back(Time::time()); });
    EXPECT_TRUE(times.empty()); // never inside the call
    app().RunFrame();
    ASSERT_EQ(times.size(), 1u);
    app().Step(3.0);
    // One firing from the first frame plus three more in the next three seconds.
    EXPECT_EQ(times.size(), 4u);

    // A long frame fires each due occurrence once, in order.
    int fired = 0;
    Timers::Interval(nullptr, 0.01, [&] { ++fired; });
    app().RunFrame();
    EXPECT_EQ(fired, 1);
    // The frame above passed one period of 0.01 s but not two. Another 0.1 s holds ten periods, so
    // the total is 11.
    Timers::Advance(0.1, 0.1);
    EXPECT_EQ(fired, 11);
}

TEST_F(TimersTest, OwnerDestructionDisposalAndThrowingCallbacksEndSubscriptions)
{
    Owner* owner = nullptr;
    LoadTestScene([&](Scene& scene) { owner = &scene.CreateObject("Owner").AddComponent<Owner>(); });
    int owned = 0;
    int disposedInside = 0;
    auto byOwner = Timers::Interval(owner, 0.1, [&] { ++owned; });
    // Declared ahead of the assignment so that the callback can capture it by reference and
    // dispose its own timer.
    TimerSubscription self;
    self = Timers::Interval(nullptr, 0.1, [&] {
        ++disposedInside;
        self.Dispose();
    });
    Timers::Interval(nullptr, 0.1, [] { throw std::runtime_error("boom"); });
    TestSupport::LogCapture log;
    app().Step(0.25);
    EXPECT_EQ(owned, 2);
    EXPECT_EQ(disposedInside, 1);
    EXPECT_EQ(log.Count(Log::Level::Exception, "boom"), 1u);
    // After 0.25 s the owned timer has fired twice. The other two ended at their first firing, one
    // by disposal and one by its exception, so one timer is left.
    EXPECT_EQ(Timers::ActiveCount(), 1u);

    Destroy(&owner->gameObject());
    app().Step(0.5);
    EXPECT_EQ(owned, 2);
    EXPECT_FALSE(byOwner.IsActive());
    EXPECT_EQ(Timers::ActiveCount(), 0u);
}
