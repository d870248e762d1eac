/*
 * Runs coroutines on a host component and checks when they resume, what ends them and what does
 * not. Routines and the host write to the global g_log through Note, which adds the frame number,
 * so an entry shows both its place within a frame and the frame itself. StartRoutine runs a
 * routine at once up to its first wait, and from then on the frame loop resumes it. The fixture
 * clears the log and loads a scene with one host before each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Routine.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "TestSupport.h"

using namespace Engine;

namespace
{
std::vector<std::string> g_log;

// Entries read "name@frame", for example "next@7" for something noted in frame 7.
void Note(const std::string& what) { g_log.push_back(what + "@" + std::to_string(Time::frameCount())); }

/// Notes its own update and late update, so routine resumptions can be placed within a frame.
class Host : public Behaviour
{
public:
    bool noteFrames = false;

protected:
    void OnUpdate() override
    {
        if (noteFrames)
            Note("update");
    }
    void OnLateUpdate() override
    {
        if (noteFrames)
            Note("late");
    }
};

// Parameters are taken by value because the coroutine keeps them across the wait; a reference to a
// temporary argument would dangle by then.
Routine WaitThenNote(std::string name, WaitSeconds wait)
{
    co_await wait;
    Note(name);
}

Routine WaitRealThenNote(std::string name, WaitRealSeconds wait)
{
    co_await wait;
    Note(name);
}

class RoutineTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        g_log.clear();
        LoadTestScene([this](Scene& s) { host = &s.CreateObject("host").AddComponent<Host>(); });
    }
    bool Logged(const std::string& prefix) const
    {
        return std::any_of(g_log.begin(), g_log.end(),
                           [&](const std::string& l) { return l.rfind(prefix + "@", 0) == 0; });
    }

    Host* host = nullptr;
};

TEST_F(RoutineTest, GameTimeWaitsStopAtTimeScaleZeroRealTimeWaitsDoNot)
{
    host->StartRoutine(WaitThenNote("scaled", {0.5f}));
    host->StartRoutine(WaitRealThenNote("real", {0.5f}));
    Time::SetTimeScale(0.0f);
    app().Step(1.0);
    EXPECT_TRUE(Logged("real"));
    EXPECT_FALSE(Logged("scaled"));
    Time::SetTimeScale(1.0f);
    // The second spent at scale 0 adds nothing to the 0.5 s wait, so 0.45 s is still too short,
    // and the next 0.1 s brings the total to 0.55 s.
    app().Step(0.45);
    EXPECT_FALSE(Logged("scaled"));
    app().Step(0.1);
    EXPECT_TRUE(Logged("scaled"));
}

Routine FrameWaits()
{
    Note("start");
    co_await NextFrame{};
    Note("next");
    co_await EndOfFrame{};
    Note("eof");
    co_await WaitSeconds{0.0f};
    Note("zero");
}

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWaitThenFollowsTheFrame)
{
    host->noteFrames = true;
    const int64_t f = Time::frameCount();
    const std::string n1 = std::to_string(f + 1);
    const std::string n2 = std::to_string(f + 2);
    host->StartRoutine(FrameWaits());
    // No frame has run yet: the first entry comes from StartRoutine itself.
    EXPECT_EQ(g_log, (std::vector<std::string>{"start@" + std::to_string(f)}));
    app().RunFrames(2);
    // Within a frame, routines resume after the updates and before the late updates, while
    // EndOfFrame comes after the late updates. A wait of 0 s begun at the end of frame n1 still
    // costs a frame and resumes in n2 at the usual place.
    EXPECT_EQ(g_log, (std::vector<std::string>{"start@" + std::to_string(f), "update@" + n1, "next@" + n1, "late@" + n1,
                                               "eof@" + n1, "update@" + n2, "zero@" + n2, "late@" + n2}));
}

// The routine holds a reference to the flag, so the caller's variable must live until the routine
// has ended.
Routine Until(const bool& flag)
{
    co_await WaitUntil{[&flag] { return flag; }};
    Note("until");
}

Routine Child()
{
    Note("child start");
    co_await WaitSeconds{0.2f};
    Note("child end");
}

Routine Parent()
{
    Note("parent start");
    // Starts the child at once and suspends the parent until the child has finished.
    co_await Child();
    Note("parent end");
}

TEST_F(RoutineTest, WaitUntilIsCheckedFromTheNextFrameAndParentsWaitForTheirChildren)
{
    bool flag = true;
    host->StartRoutine(Until(flag));
    EXPECT_FALSE(Logged("until")); // true already, but checked only from the next frame
    app().RunFrame();
    EXPECT_TRUE(Logged("until"));

    g_log.clear();
    host->StartRoutine(Parent());
    app().Step(0.1);
    // Both start entries are there, but 0.1 s is short of the child's wait of 0.2 s.
    ASSERT_EQ(g_log.size(), 2u);
    EXPECT_EQ(g_log[0].substr(0, 12), "parent start");
    EXPECT_EQ(g_log[1].substr(0, 11), "child start");
    // 0.3 s in total ends the child's wait, and the parent resumes right after it within the same
    // step.
    app().Step(0.2);
    ASSERT_EQ(g_log.size(), 4u);
    EXPECT_EQ(g_log[2].substr(0, 9), "child end");
    EXPECT_EQ(g_log[3].substr(0, 10), "parent end");
}

Routine Forever(int& count)
{
    for (;;)
    {
        // Counts before it waits, so merely starting the routine gives 1 and each resumption adds
        // one.
        ++count;
        co_await NextFrame{};
    }
}

Routine ThrowAfterAFrame()
{
    co_await NextFrame{};
    // Thrown when the frame loop resumes the routine, not inside StartRoutine, so the loop has to
    // catch and log it.
    throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, StoppingDeactivationAndErrorsEndRoutinesButDisablingTheComponentDoesNot)
{
    TestSupport::LogCapture log;
    int stopped = 0, all = 0, kept = 0;
    RoutineHandle h = host->StartRoutine(Forever(stopped));
    host->StopRoutine(h);
    host->StartRoutine(ThrowAfterAFrame());
    host->StartRoutine(Forever(kept));
    app().RunFrames(3);
    EXPECT_EQ(stopped, 1);
    // One from the start and one for each of three frames. The neighbouring routine that threw did
    // not disturb it.
    EXPECT_EQ(kept, 4);
    EXPECT_EQ(log.Count(Log::Level::Exception, "routine failed"), 1u);

    // Disabling the component leaves its routines running: 4 plus two frames gives 6.
    host->SetEnabled(false);
    app().RunFrames(2);
    EXPECT_EQ(kept, 6);
    host->SetEnabled(true);

    // Deactivating the object does end them. The count stays at 6 after reactivation, so they are
    // not resumed either.
    host->gameObject().SetActive(false);
    app().RunFrame();
    host->gameObject().SetActive(true);
    app().RunFrames(2);
    EXPECT_EQ(kept, 6);

    host->StartRoutine(Forever(all));
    host->StopAllRoutines();
    app().RunFrames(2);
    // Only the run up to the first wait counted; it was stopped before any frame could resume it.
    EXPECT_EQ(all, 1);

    host->gameObject().SetActive(false);
    // On an inactive object the start is refused: the handle tests false and an error is logged.
    EXPECT_FALSE(host->StartRoutine(Forever(all)));
    EXPECT_GE(log.Count(Log::Level::Error, "inactive"), 1u);
}
} // namespace
