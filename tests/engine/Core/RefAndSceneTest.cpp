/*
 * Checks that handles turn null when their target dies and stay null, and that scene switches run
 * in a fixed order. Noter components and the scene hooks write to one global list, g_events, so
 * component callbacks and scene events can be compared as a single sequence. Destroy and scene
 * loads take effect at the end of a frame, which is why the tests run a frame before they look at
 * the handles. The last test uses a handle whose target type was incomplete where its holder was
 * written.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "TestSupport.h"

using namespace Engine;

namespace
{
std::vector<std::string> g_events;

class Noter : public Behaviour
{
public:
    std::string name;

protected:
    void OnBegin() override { g_events.push_back(name + ".OnBegin"); }
    void OnUpdate() override
    {
        // Only the first update is noted, so the list does not depend on how many frames a test
        // runs.
        if (!updated)
            g_events.push_back(name + ".OnUpdate");
        updated = true;
    }
    void OnDestroy() override { g_events.push_back(name + ".OnDestroy"); }

private:
    bool updated = false;
};

Noter& AddNoter(GameObject& o, std::string name)
{
    auto& n = o.AddComponent<Noter>();
    // Set after the component has been added, so a callback sent during AddComponent would still
    // see an empty name. The callbacks that Noter records come later.
    n.name = std::move(name);
    return n;
}

// A holder written where its target type is only declared: the handle must default-construct, copy and compare.
class DeclaredOnly;
struct HolderOfDeclared
{
    Ref<DeclaredOnly> target;
    // Compiled while DeclaredOnly is still incomplete, so the comparison must not need the size or
    // the base of the target.
    bool Empty() const { return target == nullptr; }
};
// Returning by value forces a copy of the handle, again with the incomplete type.
HolderOfDeclared CopyOf(const HolderOfDeclared& holder) { return holder; }

class DeclaredOnly : public Behaviour
{
};

class RefAndSceneTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        // The list is global, so entries of an earlier test are dropped before each new one.
        g_events.clear();
    }
};

TEST_F(RefAndSceneTest, AHandleStaysNullWhenItsSlotIsReused)
{
    // An empty scene, so that the CreateObject calls below have somewhere to put their objects.
    LoadTestScene([](Scene&) {});
    GameObject& first = CreateObject("first");
    Ref<GameObject> old(first);
    Ref<Noter> oldComponent(AddNoter(first, "F"));
    Destroy(&first);
    // Destruction waits for the end of the frame; without this the handles would still be valid.
    app().RunFrame();
    ASSERT_FALSE(old);
    ASSERT_FALSE(oldComponent);

    // New objects take the freed slots; the old handles must not come back to life through them.
    std::vector<Ref<GameObject>> fresh;
    // Several objects, to make it likely that one of them lands in the slot that "first" gave up.
    for (int i = 0; i < 4; ++i)
        fresh.emplace_back(CreateObject("fresh"));
    EXPECT_FALSE(old);
    EXPECT_EQ(old.Get(), nullptr);
    for (auto& r : fresh)
    {
        EXPECT_TRUE(r);
        // Holds even for the object in the reused slot: a handle stands for one object, not for a
        // place in memory.
        EXPECT_FALSE(r == old);
    }
    EXPECT_THROW((void)old->name(), NullReferenceError);
    EXPECT_TRUE(Ref<GameObject>() == nullptr);
}

TEST_F(RefAndSceneTest, ASceneSwitchNullsTheOldScenesHandlesAndKeepsKeptTrees)
{
    Ref<GameObject> plain, kept, keptChild;
    Ref<Noter> keptComponent;
    LoadTestScene(
        [&](Scene& s) {
            plain = &s.CreateObject("plain");
            auto& k = s.CreateObject("kept");
            keptChild = &s.CreateObject("child", &k);
            keptComponent = &AddNoter(*keptChild, "K");
            KeepAcrossLoads(*keptChild); // keeps the whole root tree
            kept = &k;
        },
        "First");
    app().scenes().Register("Second", 2, [](Scene& s) { s.CreateObject("new"); });
    app().scenes().LoadScene("Second");
    app().RunFrame();
    EXPECT_FALSE(plain);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(keptChild);
    EXPECT_TRUE(keptComponent);
    // The kept tree moves over whole, with the link between parent and child intact.
    EXPECT_EQ(keptChild->parent(), kept.Get());
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "K.OnDestroy"), 0);
}

TEST_F(RefAndSceneTest, AsyncLoadSwitchesAtTheEndOfTheFrameInTheDocumentedOrder)
{
    LoadTestScene([](Scene& s) { AddNoter(s.CreateObject("o"), "Old"); }, "First");
    app().RunFrame();
    g_events.clear();
    auto& scenes = app().scenes();
    // The hooks also note which scene is active when they run: still First while it is being
    // announced as unloaded, and already Second when that one is announced as loaded.
    scenes.sceneUnloaded +=
        [&](Scene& s) { g_events.push_back("unloaded " + s.name() + " active=" + scenes.activeScene()->name()); };
    scenes.sceneLoaded +=
        [&](Scene& s) { g_events.push_back("loaded " + s.name() + " active=" + scenes.activeScene()->name()); };
    scenes.Register("Second", 2, [](Scene& s) {
        g_events.push_back("build");
        AddNoter(s.CreateObject("n"), "New");
    });

    auto op = scenes.LoadSceneAsync("Second");
    // The call only requests the switch. Until the frame ends the operation is unfinished and
    // First stays active.
    EXPECT_FALSE(op->isDone());
    EXPECT_LT(op->progress(), 1.0f);
    EXPECT_EQ(scenes.activeScene()->name(), "First");
    app().RunFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    // The first frame ends with the switch, so New gets its OnBegin and first update only in this
    // second one.
    app().RunFrame();
    // The old scene goes first, then the new one is built, announced, begun and updated.
    const std::vector<std::string> expected{"Old.OnDestroy", "unloaded First active=First",
                                            "build",         "loaded Second active=Second",
                                            "New.OnBegin",   "New.OnUpdate"};
    std::vector<std::string> got;
    for (auto& e : g_events)
        if (e != "Old.OnUpdate")
            got.push_back(e);
    EXPECT_EQ(got, expected);

    // An unknown name is done at once and leaves the scene alone.
    TestSupport::LogCapture log;
    auto missing = scenes.LoadSceneAsync("Nowhere");
    app().RunFrame();
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(scenes.activeScene()->name(), "Second");
    EXPECT_TRUE(log.Contains("Nowhere"));
}
} // namespace

TEST_F(RefAndSceneTest, AHandleToAMerelyDeclaredTypeWorksOnceTheTypeIsDefined)
{
    LoadTestScene([](Scene&) {});
    HolderOfDeclared holder;
    EXPECT_TRUE(CopyOf(holder).Empty());
    GameObject& object = CreateObject("declared");
    // The type is complete by now, so the same holder can take a real component.
    holder.target = Ref<DeclaredOnly>(object.AddComponent<DeclaredOnly>());
    EXPECT_FALSE(CopyOf(holder).Empty());
    Destroy(&object);
    app().RunFrame();
    // The holder was never touched: its handle turned null because the object it pointed into was
    // destroyed.
    EXPECT_TRUE(holder.Empty());
}
