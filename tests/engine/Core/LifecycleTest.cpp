/*
 * Checks the order and timing of component callbacks through scene building, activation,
 * destruction, scene switches, errors, shutdown and fixed steps. Recorder components append their
 * callbacks to the global g_calls, while updates and fixed steps are only counted, so running
 * frames does not flood the list. A test usually loads a scene, calls Take to drop the entries of
 * the setup, performs one action and compares what Take returns next. Tests that change the time
 * scale set it back to 1 before they end.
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
std::vector<std::string> g_calls;

/// Writes "<name>.<Callback>" for every callback it receives.
class Recorder : public Behaviour
{
public:
    explicit Recorder(std::string name) : _name(std::move(name)) {}
    // Optional hooks, run after the callback's own entry is written, so anything a hook logs comes
    // after that entry.
    std::function<void(Recorder&)> onCreate;
    std::function<void(Recorder&)> onBegin;
    std::function<void(Recorder&)> onUpdate;

protected:
    void OnCreate() override
    {
        Log("OnCreate");
        if (onCreate)
            onCreate(*this);
    }
    void OnEnable() override { Log("OnEnable"); }
    void OnBegin() override
    {
        Log("OnBegin");
        if (onBegin)
            onBegin(*this);
    }
    void OnFixedStep() override { ++fixedSteps; }
    void OnUpdate() override
    {
        // Counted before the hook runs, so an update whose hook throws still counts.
        ++updates;
        if (onUpdate)
            onUpdate(*this);
    }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void OnAppPause(bool paused) override { Log(paused ? "Pause(true)" : "Pause(false)"); }

public:
    int fixedSteps = 0;
    int updates = 0;

private:
    void Log(const char* what) { g_calls.push_back(_name + "." + what); }
    std::string _name;
};

class Early : public Recorder
{
public:
    // Lower values run first. Recorder declares no order of its own, and an Early is expected
    // ahead of it even when its object was created later.
    static constexpr int ExecutionOrder = -100;
    using Recorder::Recorder;
};

class LifecycleTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        // The list is global and outlives each fixture, so entries left by an earlier test must be
        // dropped here.
        g_calls.clear();
    }
    // Returns the entries so far and empties the list, so each comparison covers only what
    // happened since the previous call.
    std::vector<std::string> Take()
    {
        auto out = std::move(g_calls);
        // A moved-from vector is valid but its content is unspecified, so it is cleared
        // explicitly.
        g_calls.clear();
        return out;
    }
};
} // namespace

TEST_F(LifecycleTest, SceneBuildCreatesEverythingBeforeAnyBeginAndHonoursExecutionOrder)
{
    LoadTestScene([](Scene& s) {
        auto& a = s.CreateObject("a");
        a.AddComponent<Recorder>("A");
        auto& child = s.CreateObject("child", &a);
        child.AddComponent<Recorder>("C");
        auto& b = s.CreateObject("b");
        b.AddComponent<Early>("E");
        // Nothing runs inside the builder.
        EXPECT_TRUE(g_calls.empty());
    });
    // E comes first through its order of -100 although its object was created last. A and C share
    // the default order and follow creation order. Each component gets its create and enable as a
    // pair before the next component is touched.
    EXPECT_EQ(Take(), (std::vector<std::string>{"E.OnCreate", "E.OnEnable", "A.OnCreate", "A.OnEnable", "C.OnCreate",
                                                "C.OnEnable"}));
    // Loading alone does not send OnBegin; that takes a frame.
    app().RunFrame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"E.OnBegin", "A.OnBegin", "C.OnBegin"}));
}

TEST_F(LifecycleTest, InstantiateInsideACallbackCreatesBeforeReturningAndBeginsBeforeFirstUpdate)
{
    Template child{"spawned", [](GameObject& root) { root.AddComponent<Recorder>("S"); }};
    Recorder* spawnedSeen = nullptr;
    LoadTestScene([&](Scene& s) {
        auto& r = s.CreateObject("spawner").AddComponent<Recorder>("P");
        r.onBegin = [&](Recorder& self) {
            // Runs inside P's OnBegin. The spawned component has its OnCreate and OnEnable before
            // Instantiate returns, which is why "returned" is expected after both, but it has had
            // no update yet.
            GameObject& made = Instantiate(child, &self.gameObject());
            g_calls.push_back("returned");
            spawnedSeen = made.GetComponent<Recorder>();
            EXPECT_EQ(spawnedSeen->updates, 0);
        };
    });
    Take();
    app().RunFrame();
    // The child begins at the next point the loop reaches, which is still before its first update.
    auto calls = Take();
    // Fatal on failure, because the iterator range and the index 4 below need at least five
    // entries.
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 4),
              (std::vector<std::string>{"P.OnBegin", "S.OnCreate", "S.OnEnable", "returned"}));
    EXPECT_EQ(calls[4], "S.OnBegin");
    ASSERT_NE(spawnedSeen, nullptr);
    EXPECT_GE(spawnedSeen->updates, 1);
    // A second frame logs nothing, which shows that neither component begins again.
    app().RunFrame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DeactivateReactivateNeverBeginsTwiceAndInactiveObjectsGetNothing)
{
    Recorder* r = nullptr;
    Recorder* hidden = nullptr;
    LoadTestScene([&](Scene& s) {
        r = &s.CreateObject("a").AddComponent<Recorder>("A");
        auto& h = s.CreateObject("h");
        // Made inactive before the component is added, so even OnCreate is held back until the
        // object is first activated.
        h.SetActive(false);
        hidden = &h.AddComponent<Recorder>("H");
    });
    app().RunFrame();
    Take();
    r->gameObject().SetActive(false);
    // No frame ran in between: OnDisable is sent from within SetActive.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.OnDisable"}));
    int updates = r->updates;
    app().RunFrame();
    EXPECT_EQ(r->updates, updates);
    r->gameObject().SetActive(true);
    app().RunFrame();
    // Enabling again sends OnEnable but no second OnBegin, even after a full frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.OnEnable"}));
    EXPECT_EQ(hidden->updates, 0);
    hidden->gameObject().SetActive(true);
    // The held-back OnCreate arrives within this first activation, directly followed by OnEnable.
    EXPECT_EQ(Take(), (std::vector<std::string>{"H.OnCreate", "H.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameChildrenFirstAndHandlesReadNull)
{
    // Handles instead of raw pointers, because they are read after the objects are gone, where a
    // raw pointer would dangle.
    Ref<GameObject> parentRef;
    Ref<Recorder> childRef;
    LoadTestScene([&](Scene& s) {
        auto& p = s.CreateObject("p");
        p.AddComponent<Recorder>("P");
        auto& c = s.CreateObject("c", &p);
        childRef = &c.AddComponent<Recorder>("C");
        parentRef = &p;
    });
    app().RunFrame();
    Take();
    Destroy(parentRef.Get());
    EXPECT_TRUE(parentRef); // still valid until the end of the frame
    EXPECT_TRUE(g_calls.empty());
    app().RunFrame();
    // The child is fully finished, disable then destroy, before its parent gets either callback.
    EXPECT_EQ(Take(), (std::vector<std::string>{"C.OnDisable", "C.OnDestroy", "P.OnDisable", "P.OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // Going through an emptied handle throws instead of touching freed memory.
    EXPECT_THROW((void)childRef->updates, NullReferenceError);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime)
{
    Ref<GameObject> ref;
    LoadTestScene([&](Scene& s) { ref = &s.CreateObject("x"); });
    // The delay is 0.5 s: after 0.4 s the object is still there, and after 0.6 s in total it is
    // gone.
    Destroy(ref.Get(), 0.5f);
    app().Step(0.4);
    EXPECT_TRUE(ref);
    app().Step(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, SceneSwitchDisablesDestroysThenBuildsAndKeepsKeptObjects)
{
    std::vector<std::string> hooks;
    app().scenes().sceneUnloaded += [&](Scene& s) { hooks.push_back("unloaded " + s.name()); };
    app().scenes().sceneLoaded += [&](Scene& s) { hooks.push_back("loaded " + s.name()); };
    Ref<Recorder> kept;
    LoadTestScene(
        [&](Scene& s) {
            s.CreateObject("old").AddComponent<Recorder>("O");
            auto& k = s.CreateObject("kept");
            kept = &k.AddComponent<Recorder>("K");
            KeepAcrossLoads(k);
        },
        "First");
    app().RunFrame();
    Take();
    // The hooks were attached before First was loaded, so what that load announced is dropped.
    hooks.clear();
    app().scenes().Register("Second", 2, [](Scene& s) { s.CreateObject("new").AddComponent<Recorder>("N"); });
    app().scenes().LoadScene("Second");
    EXPECT_TRUE(g_calls.empty()); // the switch waits for the end of the frame
    app().RunFrame();
    // K has no entry at all: a kept object is neither disabled nor destroyed by the switch. N is
    // created and enabled in this frame, but its OnBegin has to wait for the next one.
    EXPECT_EQ(Take(), (std::vector<std::string>{"O.OnDisable", "O.OnDestroy", "N.OnCreate", "N.OnEnable"}));
    EXPECT_EQ(hooks, (std::vector<std::string>{"unloaded First", "loaded Second"}));
    EXPECT_TRUE(kept);
    EXPECT_EQ(app().scenes().activeScene()->name(), "Second");
}

TEST_F(LifecycleTest, UnknownSceneIsLoggedAndTheCurrentSceneStays)
{
    TestSupport::LogCapture log;
    LoadTestScene([](Scene& s) { s.CreateObject("x"); }, "Here");
    app().scenes().LoadScene("Nowhere");
    app().RunFrame();
    EXPECT_EQ(app().scenes().activeScene()->name(), "Here");
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST_F(LifecycleTest, ExceptionsInCallbacksAreLoggedAndTheLoopGoesOn)
{
    TestSupport::LogCapture log;
    Recorder* other = nullptr;
    LoadTestScene([&](Scene& s) {
        auto& bad = s.CreateObject("bad").AddComponent<Recorder>("B");
        // Throws in every update. A loop that stopped calling B after its first exception would
        // log "boom" once, so the count of at least 2 shows that B keeps being updated.
        bad.onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
        other = &s.CreateObject("ok").AddComponent<Recorder>("OK");
    });
    app().RunFrames(3);
    EXPECT_GE(log.Count(Log::Level::Exception, "boom"), 2u);
    EXPECT_GE(other->updates, 2);
}

TEST_F(LifecycleTest, QuitSendsPauseThenDestroysEverythingIncludingKeptObjects)
{
    LoadTestScene([](Scene& s) {
        auto& k = s.CreateObject("kept");
        k.AddComponent<Recorder>("K");
        KeepAcrossLoads(k);
        s.CreateObject("plain").AddComponent<Recorder>("P");
    });
    app().RunFrame();
    Take();
    app().Shutdown();
    auto calls = Take();
    // Fatal on failure, since calls[0] is read next.
    ASSERT_GE(calls.size(), 4u);
    // Cuts off the one-letter name and the dot, so either object may come first. What matters is
    // that the pause comes before any disable or destroy.
    EXPECT_EQ(calls[0].substr(2), "Pause(true)");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "K.OnDestroy"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "P.OnDestroy"), calls.end());
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero)
{
    Recorder* r = nullptr;
    LoadTestScene([&](Scene& s) { r = &s.CreateObject("a").AddComponent<Recorder>("A"); });
    app().RunFrame();
    int before = r->fixedSteps;
    app().Step(1.0);
    // 50 steps in one second of game time means a fixed step of 0.02 s.
    EXPECT_EQ(r->fixedSteps - before, 50);
    Time::SetTimeScale(0.0f);
    before = r->fixedSteps;
    int updates = r->updates;
    app().Step(1.0);
    EXPECT_EQ(r->fixedSteps, before);
    // One second is 60 frames of 1/60 s, and each still sends an update while the fixed steps
    // stand still.
    EXPECT_EQ(r->updates - updates, 60); // updates go on with a delta of 0
    Time::SetTimeScale(1.0f);
}

namespace
{
/// Counts fixed steps and checks what Time reports inside them.
class StepProbe : public Behaviour
{
public:
    int steps = 0;
    bool deltaWasFixed = true;

protected:
    void OnFixedStep() override
    {
        ++steps;
        // Once false it stays false, so a single wrong step is still visible when the test reads
        // the flag after all frames.
        deltaWasFixed = deltaWasFixed && Time::inFixedStep() && Time::deltaTime() == Time::fixedDeltaTime();
    }
};
} // namespace

TEST_F(LifecycleTest, FixedStepCountPerSecondFollowsTheTimeScaleUpToTheCatchUpCap)
{
    struct Case
    {
        float scale;
        // With a step of 0.02 s, 60 frames hold 0.5 s of game time at scale 0.5, so 25 steps, and
        // 2 s at scale 2, so 100. At scale 10 the cap gives 5 steps in each of 60 frames, so 300.
        int steps; // over 60 frames of 1/60 s
    };
    // At 10x a frame holds 0.167 s of game time, more than the 0.1 s one frame may catch up: 5 steps a frame.
    for (Case c : {Case{0.5f, 25}, Case{2.0f, 100}, Case{10.0f, 300}})
    {
        SCOPED_TRACE(c.scale);
        StepProbe* probe = nullptr;
        LoadTestScene([&](Scene& s) { probe = &s.CreateObject("probe").AddComponent<StepProbe>(); });
        Time::SetTimeScale(c.scale);
        // Drops any steps taken while the scene was loading, so only the 60 frames below are
        // counted.
        probe->steps = 0;
        app().RunFrames(60);
        // Outside the step, the frame's scaled delta again.
        EXPECT_FALSE(Time::inFixedStep());
        EXPECT_FLOAT_EQ(Time::deltaTime(), Time::unscaledDeltaTime() * c.scale);
        // Put back inside the loop, so the next case loads its scene at normal speed.
        Time::SetTimeScale(1.0f);
        // One step of tolerance, because summed frame times can end just short of or just past a
        // step boundary.
        EXPECT_NEAR(probe->steps, c.steps, 1);
        EXPECT_TRUE(probe->deltaWasFixed);
    }
}

TEST_F(LifecycleTest, ActivityInHierarchyFollowsEveryFlagAndParentChange)
{
    // Any sequence of activations, moves and creations leaves each object active exactly when it and all its
    // ancestors are.
    std::vector<GameObject*> objects;
    LoadTestScene([&](Scene& s) {
        objects.push_back(&s.CreateObject("root0"));
        objects.push_back(&s.CreateObject("root1"));
    });
    Scene& scene = *app().scenes().activeScene();
    // The reference answer, worked out afresh from the parent chain and each object's own flag, to
    // hold against the value the engine reports.
    auto walkedUp = [](const GameObject& o) {
        for (const GameObject* p = &o; p; p = p->parent())
            if (!p->activeSelf())
                return false;
        return true;
    };
    // A fixed seed gives the same sequence on every run, so a failure at some step can be
    // repeated.
    uint32_t seed = 12345;
    auto next = [&seed](size_t n) {
        // Unsigned arithmetic wraps at 32 bits by definition. The shift drops the lowest bits,
        // which repeat after short periods in a generator of this kind.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<size_t>((seed >> 8) % n);
    };
    for (int step = 0; step < 400; ++step)
    {
        GameObject& o = *objects[next(objects.size())];
        switch (next(3))
        {
        case 0:
            o.SetActive(!o.activeSelf());
            break;
        case 1:
        {
            // About one move in five makes the object a root; the others pick a random parent.
            GameObject* parent = next(5) == 0 ? nullptr : objects[next(objects.size())];
            // Rules out only the object itself. A descendant can still be drawn, so the test
            // relies on SetParent never forming a ring, in which walkedUp could loop forever.
            if (parent != &o)
                o.SetParent(parent, false);
            break;
        }
        default:
            objects.push_back(&scene.CreateObject("o" + std::to_string(step), &o));
        }
        // All objects are checked after each step, so the message names the first step that broke
        // the rule and not a later symptom.
        for (const GameObject* each : objects)
            ASSERT_EQ(each->activeInHierarchy(), walkedUp(*each)) << each->name() << " after step " << step;
    }
}
