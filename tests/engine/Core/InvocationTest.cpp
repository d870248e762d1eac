/*
 * Schedules named callbacks on two behaviours, moves simulated time forward and checks which
 * callbacks ran, how often and in what order. The fixture puts a and b in a fresh scene, and
 * callbacks built by Record append their label to the shared calls list that the tests compare.
 * The time scale is set through static functions of Time, so the tests that change it put it back
 * to 1 before they end.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "TestSupport.h"

using namespace Engine;

namespace
{
class Plain : public Behaviour
{
};

class InvocationTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        LoadTestScene([this](Scene& s) {
            a = &s.CreateObject("a").AddComponent<Plain>();
            b = &s.CreateObject("b").AddComponent<Plain>();
        });
    }
    std::function<void()> Record(std::string name)
    {
        // The name is captured by value because the callback runs long after the parameter is
        // gone.
        return [this, name] { calls.push_back(name); };
    }

    Plain* a = nullptr;
    Plain* b = nullptr;
    std::vector<std::string> calls;
};

struct ScaleCase
{
    float scale;
    int once;      // fired by Schedule("once", 0.4)
    int repeating; // fired by ScheduleRepeating("tick", 0.1, 0.25)
};

TEST_F(InvocationTest, FollowGameTimeAtEachTimeScale)
{
    // Ticks fall due at 0.1, 0.35, 0.6 and 0.85 s of game time. One real second at scale 1 reaches
    // all four, at scale 0.5 only the first two plus the one-shot at 0.4, and at scale 0 nothing.
    for (const ScaleCase& c : {ScaleCase{1.0f, 1, 4}, ScaleCase{0.5f, 1, 2}, ScaleCase{0.0f, 0, 0}})
    {
        SCOPED_TRACE(c.scale);
        calls.clear();
        Time::SetTimeScale(c.scale);
        a->Schedule("once", 0.4f, Record("once"));
        a->ScheduleRepeating("tick", 0.1f, 0.25f, Record("tick"));
        app().Step(1.0);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "once"), c.once);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "tick"), c.repeating);
        // A one-shot leaves the schedule when it fires, so it is still pending only where the
        // scale kept it from firing.
        EXPECT_EQ(a->IsScheduled("once"), c.once == 0);
        EXPECT_TRUE(a->IsScheduled("tick"));
        a->CancelAll();
        EXPECT_FALSE(a->IsScheduled());
    }
    Time::SetTimeScale(1.0f);
}

TEST_F(InvocationTest, CancelTakesEveryPendingOneOfThatNameOnThatBehaviourOnly)
{
    a->Schedule("x", 0.2f, Record("a.x1"));
    a->Schedule("x", 0.3f, Record("a.x2"));
    a->Schedule("y", 0.2f, Record("a.y"));
    b->Schedule("x", 0.2f, Record("b.x"));
    // Takes both entries named x on a. The other two share a due time of 0.2 and are expected in
    // the order they were scheduled.
    a->Cancel("x");
    EXPECT_FALSE(a->IsScheduled("x"));
    EXPECT_TRUE(b->IsScheduled("x"));
    app().Step(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.y", "b.x"}));
}

TEST_F(InvocationTest, DelayZeroFiresAtTheNextPassNotInsideTheCall)
{
    a->Schedule("now", 0.0f, [this] {
        calls.push_back("now");
        // Scheduled from inside the pass: the next pass, not this one.
        a->Schedule("again", 0.0f, Record("again"));
    });
    EXPECT_TRUE(calls.empty());
    app().RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"now"}));
    app().RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"now", "again"}));
}

TEST_F(InvocationTest, ALargeStepFiresEachDueOccurrenceOnceInDueOrder)
{
    a->ScheduleRepeating("a", 0.1f, 0.1f, Record("a"));
    b->Schedule("b", 0.25f, Record("b"));
    // Within that frame a is due at 0.1, 0.2 and 0.3 and b at 0.25, so b must land between the
    // second and third a. Running one invocation to its end before the next would give a, a, a, b.
    Time::SetTimeScale(20.0f); // one frame is a third of a second of game time
    app().RunFrame();
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "b", "a"}));
}

TEST_F(InvocationTest, ARepeatingInvocationCanCancelItselfFromItsOwnCallback)
{
    int ticks = 0;
    a->ScheduleRepeating("tick", 0.0f, 0.1f, [&] {
        // The invocation still counts as scheduled while its own callback runs, which is what lets
        // Cancel find it.
        EXPECT_TRUE(a->IsScheduled("tick"));
        if (++ticks == 2)
            a->Cancel("tick");
    });
    app().Step(1.0);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(a->IsScheduled("tick"));

    int more = 0;
    b->ScheduleRepeating("tick", 0.0f, 0.1f, [&] {
        ++more;
        b->CancelAll();
    });
    app().Step(1.0);
    EXPECT_EQ(more, 1);
}

TEST_F(InvocationTest, KeepRunningWhileHiddenAndEndWithTheirObject)
{
    a->ScheduleRepeating("tick", 0.1f, 0.1f, Record("tick"));
    // Hiding the object does not pause its schedule: 0.35 s still covers the ticks at 0.1, 0.2 and
    // 0.3.
    a->gameObject().SetActive(false);
    app().Step(0.35);
    EXPECT_EQ(calls.size(), 3u);
    Destroy(&a->gameObject());
    app().Step(0.5);
    EXPECT_EQ(calls.size(), 3u);
}
} // namespace
