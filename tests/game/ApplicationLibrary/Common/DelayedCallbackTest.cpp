/*
 * Checks a priority queue and the delayed-callback component built on time-ordered entries, by
 * recording what comes out and when. The queue test stands alone; the component tests share a
 * fixture that runs a headless application with the component in a loaded scene. A test schedules
 * actions, then steps the application by a number of seconds or frames, and compares the names and
 * frame numbers the actions recorded. PauseFor lets several entries become overdue without being
 * polled, which is how the tests observe a single pass over them.
 */
#include "ApplicationLibrary/Common/DelayedCallback.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ApplicationLibrary/Collections/PriorityQueue.h"
#include "Engine/Error.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "TestSupport.h"

namespace
{
using CodeBase::ApplicationLibrary::Collections::PriorityQueue;
using CodeBase::ApplicationLibrary::Common::DelayedCallback;
using Calls = std::vector<std::string>;

// Entries are ordered by key alone. The name plays no part in CompareTo, so it shows how entries
// that compare equal are placed.
struct Item
{
    int key;
    std::string name;
    int CompareTo(const Item& other) const { return key == other.key ? 0 : (key > other.key ? 1 : -1); }
};

std::vector<std::string> Names(const PriorityQueue<Item>& queue)
{
    std::vector<std::string> out;
    for (const auto& item : queue)
        out.push_back(item.name);
    return out;
}

TEST(PriorityQueueTest, KeepsAscendingOrderWithTheNewestFirstAmongEqualsAndRemovesByIdentity)
{
    PriorityQueue<Item> queue;
    EXPECT_THROW(queue.Peek(), Engine::InvalidOperationError);
    try
    {
        queue.Dequeue();
        FAIL() << "Dequeue of an empty queue must fail";
    }
    catch (const Engine::InvalidOperationError& e)
    {
        EXPECT_STREQ(e.what(), "Queue is empty.");
    }

    // Each new entry goes ahead of its equals: with key 2, b1 comes first, b2 is placed before it
    // and b3 before both, giving b3, b2, b1.
    for (const Item& item : {Item{2, "b1"}, Item{1, "a"}, Item{3, "c"}, Item{2, "b2"}, Item{2, "b3"}})
        queue.Enqueue(item);
    EXPECT_EQ(Names(queue), (std::vector<std::string>{"a", "b3", "b2", "b1", "c"}));
    EXPECT_EQ(queue.Count(), 5u);

    // An equal copy is not the entry itself.
    EXPECT_FALSE(queue.Remove(Item{2, "b2"}));
    // This must be a reference into the queue, since removal goes by identity. Index 2 of a, b3,
    // b2, b1, c is b2. The reference must not be used once the entry is removed.
    const Item& middle = *std::next(queue.begin(), 2);
    EXPECT_TRUE(queue.Remove(middle));
    EXPECT_EQ(Names(queue), (std::vector<std::string>{"a", "b3", "b1", "c"}));
    EXPECT_EQ(queue.Dequeue().name, "a");
    EXPECT_EQ(queue.Peek().name, "b3");
    EXPECT_EQ(queue.Count(), 3u);
}

/// An object whose member function is an action with identity.
struct Target
{
    Calls* calls;
    void Run() { calls->push_back("target"); }
    // Each call builds a new callback, but two of them count as the same action because object and
    // member function are the same.
    DelayedCallback::Callback Action() { return {this, &Target::Run}; }
};

class DelayedCallbackTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        LoadTestScene(
            [this](Engine::Scene& s) { callbacks = &s.CreateObject("Context").AddComponent<DelayedCallback>(); });
        app().RunFrame(); // past OnBegin, so the component takes part in fixed steps
    }

    // Each call returns a separate callable with its own identity, so two records of the same name
    // do not match in Contains or Remove. The name is captured by value because the action runs
    // after this call has returned. Both vectors grow together, so calls[i] ran in frame
    // frames[i].
    DelayedCallback::Callback Record(std::string name)
    {
        return [this, name] {
            calls.push_back(name);
            frames.push_back(Engine::Time::frameCount());
        };
    }
    /// Lets real time pass with the game paused, so that everything scheduled falls due together.
    void PauseFor(double seconds)
    {
        // The scale goes back to 1 without running another frame, so the overdue entries wait for
        // the test's next one.
        Engine::Time::SetTimeScale(0.0f);
        app().Step(seconds);
        Engine::Time::SetTimeScale(1.0f);
    }

    DelayedCallback* callbacks = nullptr;
    Calls calls;
    std::vector<int64_t> frames;
};

TEST_F(DelayedCallbackTest, RunsInDueOrderNewestFirstAmongEqualTimesAndNeverInsideInvoke)
{
    callbacks->Invoke(0.3f, Record("a"));
    callbacks->Invoke(0.1f, Record("b"));
    callbacks->Invoke(0.1f, Record("c"));
    callbacks->Invoke(0.2f, Record("d"));
    callbacks->Invoke(0.0f, Record("now"));
    EXPECT_TRUE(calls.empty());
    app().Step(0.05);
    EXPECT_EQ(calls, Calls{"now"});
    // The entries for b and c are both due at 0.1 s and the newer c goes first; d follows at 0.2 s
    // and a at 0.3 s.
    app().Step(0.5);
    EXPECT_EQ(calls, (Calls{"now", "c", "b", "d", "a"}));
}

TEST_F(DelayedCallbackTest, DueTimesFollowTheWallClockWhateverTheTimeScale)
{
    for (float scale : {0.25f, 1.0f, 3.0f})
    {
        SCOPED_TRACE(scale);
        calls.clear();
        Engine::Time::SetTimeScale(scale);
        callbacks->Invoke(0.5f, Record("due"));
        // At scale 3 these 0.45 s are 1.35 s of game time and the action must still wait; at 0.25
        // the full 0.55 s are under 0.14 s of game time and it must have run.
        app().Step(0.45);
        EXPECT_TRUE(calls.empty());
        app().Step(0.1);
        EXPECT_EQ(calls, Calls{"due"});
    }
    Engine::Time::SetTimeScale(1.0f);

    // Paused, nothing is polled; afterwards every overdue entry runs in the first pass, in due order.
    calls.clear();
    frames.clear();
    // Scheduled in the reverse of due order, so the expected result cannot come from insertion
    // order.
    callbacks->Invoke(0.2f, Record("second"));
    callbacks->Invoke(0.1f, Record("first"));
    PauseFor(1.0);
    EXPECT_TRUE(calls.empty());
    app().RunFrames(2);
    EXPECT_EQ(calls, (Calls{"first", "second"}));
    EXPECT_EQ(frames[0], frames[1]);
}

TEST_F(DelayedCallbackTest, RemoveTakesTheEarliestMatchAndRemoveAllRunsNothing)
{
    Target target{&calls};
    callbacks->Invoke(0.5f, target.Action());
    callbacks->Invoke(0.1f, target.Action());
    callbacks->Invoke(0.2f, Record("other"));
    EXPECT_TRUE(callbacks->Contains(DelayedCallback::Callback(&target, &Target::Run)));
    EXPECT_FALSE(callbacks->Contains(Record("other"))); // another callable, another identity
    // The target is queued for 0.5 s and 0.1 s. The 0.1 s entry goes, so after 0.3 s only "other"
    // has run, and the remaining one runs before 0.6 s.
    EXPECT_TRUE(callbacks->Remove(target.Action()));
    app().Step(0.3);
    EXPECT_EQ(calls, Calls{"other"});
    EXPECT_TRUE(callbacks->Contains(target.Action()));
    app().Step(0.3);
    EXPECT_EQ(calls, (Calls{"other", "target"}));
    EXPECT_FALSE(callbacks->Remove(target.Action()));

    // Five pending entries go without running; a later one still runs at its own time, although the
    // remembered next due time is the earlier one of a removed entry.
    calls.clear();
    for (int i = 0; i < 5; ++i)
        callbacks->Invoke(0.1f * static_cast<float>(i), Record("removed"));
    callbacks->RemoveAll();
    callbacks->Invoke(1.0f, Record("late"));
    app().Step(0.9);
    EXPECT_TRUE(calls.empty());
    app().Step(0.2);
    EXPECT_EQ(calls, Calls{"late"});
}

TEST_F(DelayedCallbackTest, ADelayThatLeavesTheCalendarIsLoggedAndSchedulesNothing)
{
    TestSupport::LogCapture log;
    // None of these delays gives a representable due time. Each one is logged as an error and the
    // caller sees no exception.
    for (float delay : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -1e30f})
        callbacks->Invoke(delay, Record("bad"));
    EXPECT_EQ(log.Count(Engine::Log::Level::Error, "Valid range"), 3u);
    app().Step(0.1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DelayedCallbackTest, ActionsScheduledFromAnActionRunInThisPassOnlyWhenAlreadyDue)
{
    callbacks->Invoke(0.1f, [this] {
        calls.push_back("a");
        frames.push_back(Engine::Time::frameCount());
        // About 0.5 s have passed when this runs, so a delay of -1 gives a due time of about -0.5
        // s, ahead of b at 0.2 s. The running pass therefore takes it next.
        callbacks->Invoke(-1.0f, Record("overdue"));
        callbacks->Invoke(0.0f, Record("zero"));
    });
    callbacks->Invoke(0.2f, Record("b"));
    PauseFor(0.5);
    app().RunFrame();
    // The overdue one goes ahead of b, which was already due; the zero delay waits for a later frame.
    EXPECT_EQ(calls, (Calls{"a", "overdue", "b"}));
    app().RunFrames(2);
    ASSERT_EQ(calls, (Calls{"a", "overdue", "b", "zero"}));
    EXPECT_EQ(frames[0], frames[2]);
    EXPECT_GT(frames[3], frames[0]);
}

/// Marks the end of each fixed step, after the delayed callbacks were polled in it.
class StepMarker : public Engine::Behaviour
{
public:
    Calls* calls = nullptr;

protected:
    void OnFixedStep() override { calls->push_back("|"); }
};

TEST_F(DelayedCallbackTest, AThrowingActionEndsThePassAndTheRestRunAtTheNextFixedStep)
{
    TestSupport::LogCapture log;
    callbacks->gameObject().AddComponent<StepMarker>().calls = &calls;
    callbacks->Invoke(0.1f, [this] {
        calls.push_back("throw");
        throw std::runtime_error("broken action");
    });
    callbacks->Invoke(0.2f, Record("after"));
    PauseFor(0.5);
    // Drops any marks made before the frames under test, so that the record begins with the
    // throwing pass.
    calls.clear();
    app().RunFrames(3);
    EXPECT_EQ(log.Count(Engine::Log::Level::Exception, "broken action"), 1u);
    ASSERT_GE(calls.size(), 4u);
    // The mark after "throw" shows that the exception did not stop the other component's step.
    // Only four entries are compared, because further steps within the three frames just add more
    // marks.
    EXPECT_EQ(Calls(calls.begin(), calls.begin() + 4), (Calls{"throw", "|", "after", "|"}));
}
} // namespace
