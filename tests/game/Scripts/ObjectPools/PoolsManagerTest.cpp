/*
 * Checks the pool manager inside a headless scene: building copies at start, handing them out by
 * type, taking them back at once or after a delay, and ending with the scene. A probe component
 * records its position at each wake, which exposes whether a copy was moved before or after it was
 * enabled. Entries go into a shared setup, the setup goes to a manager, and one frame must run
 * before the pools can be used. The manager is reached through static calls, so the fixture resets
 * it around each test.
 */
#include "Scripts/ObjectPools/PoolsManager.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Scripts/ObjectPools/PoolsSetup.h"
#include "Scripts/PooledObjects/PooledObject.h"
#include "TestSupport.h"

namespace
{
/// Remembers where it was each time it was enabled.
class Probe : public PooledObject
{
public:
    // The last element is the position at the latest wake, which may differ from where the copy
    // stands now.
    std::vector<Engine::Vector3> enabledAt;

protected:
    void OnEnable() override { enabledAt.push_back(transform().position()); }
};

Engine::Template ProbeTemplate()
{
    return {"Probe", [](Engine::GameObject& root) { root.AddComponent<Probe>(); }};
}

// Builds one pool entry. The count is passed on unchecked so that a test can feed a negative one,
// and an empty template is allowed too.
PoolsManager::ObjectPoolEntity Entry(PooledObjectType type, Engine::Template prefab, int32_t count)
{
    PoolsManager::ObjectPoolEntity entry;
    entry._type = type;
    entry.Prefab = std::move(prefab);
    entry.Count = count;
    return entry;
}

class PoolsManagerTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        // The instance is static and outlives a test, so it is cleared before the app starts and
        // again after it has shut down.
        PoolsManager::ResetForTests();
        HeadlessAppTest::SetUp();
    }
    void TearDown() override
    {
        // The time scale is global. A test that stops early while paused would otherwise leave
        // later tests frozen.
        Engine::Time::SetTimeScale(1.0f);
        HeadlessAppTest::TearDown();
        PoolsManager::ResetForTests();
    }
    // Loads a scene whose manager uses the given entries and returns that manager. The lambda
    // shares ownership of the setup, so it stays alive however long the scene builder is kept.
    PoolsManager& LoadPools(std::vector<PoolsManager::ObjectPoolEntity> entries)
    {
        auto setup = std::make_shared<PoolsSetup>(std::move(entries));
        Engine::Scene& scene = LoadTestScene(
            [setup](Engine::Scene& s) { s.CreateObject("Pools").AddComponent<PoolsManager>().SetPoolsSetup(setup); });
        app().RunFrame(); // the manager starts before the scene's first update
        return *scene.Find("Pools")->GetComponent<PoolsManager>();
    }
    // Dereferences the pool directly, so the entry must have one. An entry without a template has
    // a null pool and is checked through GetPool instead.
    static ObjectPool& PoolOf(PoolsManager& manager, size_t index) { return *(*manager.pools())[index].GetPool(); }
};

TEST_F(PoolsManagerTest, BuildsInactiveCopiesUnderThePoolRootAndGrowsWhenAllAreInUse)
{
    PoolsManager& manager = LoadPools({Entry(PooledObjectType::TOUCH_WAVE, ProbeTemplate(), 3)});
    ASSERT_EQ(PoolsManager::instance(), &manager);
    ASSERT_NE(manager.root(), nullptr);
    EXPECT_EQ(manager.root()->name(), "Pool");
    ObjectPool& pool = PoolOf(manager, 0);
    ASSERT_EQ(pool.objects().size(), 3u);
    for (const auto& copy : pool.objects())
    {
        EXPECT_FALSE(copy->gameObject().activeSelf());
        EXPECT_EQ(copy->gameObject().name(), "Probe");
        EXPECT_EQ(copy->gameObject().parent(), manager.root());
    }

    std::vector<PooledObject*> taken;
    // Four requests meet three copies. The first three are served in list order, and the fourth
    // makes a new copy that is appended at index 3.
    for (int i = 0; i < 4; ++i)
        taken.push_back(PoolsManager::GetPooledObject(PooledObjectType::TOUCH_WAVE, {1.0f * i, 0.0f, 0.0f}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(taken[i], pool.objects()[i].Get()) << i;
    ASSERT_EQ(pool.objects().size(), 4u);
    EXPECT_EQ(taken[3], pool.objects()[3].Get());
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE(taken[i]->gameObject().activeInHierarchy());
        EXPECT_FLOAT_EQ(taken[i]->transform().position().x, 1.0f * i);
    }
}

TEST_F(PoolsManagerTest, AReturnedCopyIsReusedAndWakesAtTheOriginBeforeItMoves)
{
    // With a count of 1 the first request takes the only copy, which forces the second request to
    // create one.
    LoadPools({Entry(PooledObjectType::HIT_EFFECT_FIREWORK, ProbeTemplate(), 1)});
    auto* first = static_cast<Probe*>(
        PoolsManager::GetPooledObject(PooledObjectType::HIT_EFFECT_FIREWORK, {2.0f, 3.0f, 0.0f}, 45.0f));
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->transform().rotationZ(), 45.0f);

    // None is free: a new copy is moved first and woken after.
    auto* fresh =
        static_cast<Probe*>(PoolsManager::GetPooledObject(PooledObjectType::HIT_EFFECT_FIREWORK, {7.0f, 0.0f, 0.0f}));
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, first);
    EXPECT_FLOAT_EQ(fresh->enabledAt.back().x, 7.0f);

    Engine::GameObject& elsewhere = Engine::CreateObject("Elsewhere");
    elsewhere.transform().SetPosition({10.0f, 10.0f, 0.0f});
    // Moving the copy under a parent at (10, 10) while keeping its world position makes the return
    // do real work: it has to restore the pool root as parent and bring the copy back to x = 0.
    first->gameObject().SetParent(&elsewhere, true);
    int heard = 0;
    first->OnReturnToPool += [&heard](PooledObject&) { ++heard; };
    first->ReturnToPool();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->gameObject().parent(), PoolsManager::instance()->root());
    EXPECT_FLOAT_EQ(first->transform().position().x, 0.0f);

    // A reused copy wakes where it was returned, then moves.
    auto* reused =
        static_cast<Probe*>(PoolsManager::GetPooledObject(PooledObjectType::HIT_EFFECT_FIREWORK, {5.0f, 6.0f, 0.0f}));
    ASSERT_EQ(reused, first);
    // The copy was asked for at x = 5 but recorded 0 when it woke. Code run on enabling therefore
    // cannot rely on the requested position for a reused copy.
    EXPECT_FLOAT_EQ(first->enabledAt.back().x, 0.0f);
    EXPECT_FLOAT_EQ(first->transform().position().x, 5.0f);
    EXPECT_FLOAT_EQ(first->transform().position().y, 6.0f);
}

TEST_F(PoolsManagerTest, DelayedReturnWaitsForUnpausedGameTimeAndCanBeCancelled)
{
    LoadPools({Entry(PooledObjectType::TOUCH_WAVE, ProbeTemplate(), 2)});
    PooledObject* paused = PoolsManager::GetPooledObject(PooledObjectType::TOUCH_WAVE, {});
    PooledObject* cancelled = PoolsManager::GetPooledObject(PooledObjectType::TOUCH_WAVE, {});
    // At time scale 0 the 3 second step must not count towards the 2 second delay. After the scale
    // is back at 1, 1.9 seconds are still too short, and the further 0.2 make 2.1 and trigger the
    // return.
    Engine::Time::SetTimeScale(0.0f);
    paused->ReturnToPool(2.0f);
    cancelled->ReturnToPool(2.0f);
    // The cancelled copy had the same delay, so it serves as the contrast: it must still be active
    // once the other one has gone back.
    cancelled->CancelDelayedReturnToPool();
    app().Step(3.0);
    EXPECT_TRUE(paused->gameObject().activeSelf());
    Engine::Time::SetTimeScale(1.0f);
    app().Step(1.9);
    EXPECT_TRUE(paused->gameObject().activeSelf());
    app().Step(0.2);
    EXPECT_FALSE(paused->gameObject().activeSelf());
    EXPECT_TRUE(cancelled->gameObject().activeSelf());
}

TEST_F(PoolsManagerTest, UnservedRequestsGiveNothing)
{
    TestSupport::LogCapture log;
    // The two entries fail differently. A count of -1 logs one error but leaves an empty pool that
    // can still grow, while an empty template gives no pool at all, so its requests return null.
    PoolsManager& manager = LoadPools({Entry(PooledObjectType::SPOOKY_WAVE, ProbeTemplate(), -1),
                                       Entry(PooledObjectType::POISION_EFFECT, Engine::Template{}, 2)});
    EXPECT_EQ(log.Count(Engine::Log::Level::Error, "count: Valid range: from 0 to int.MaxValue Actual value was -1"),
              1u);
    EXPECT_TRUE(PoolOf(manager, 0).objects().empty());
    EXPECT_EQ((*manager.pools())[1].GetPool(), nullptr);

    EXPECT_NE(PoolsManager::GetPooledObject(PooledObjectType::SPOOKY_WAVE, {}), nullptr) << "grows on demand";
    EXPECT_EQ(PoolsManager::GetPooledObject(PooledObjectType::POISION_EFFECT, {}), nullptr) << "no template";
    EXPECT_EQ(PoolsManager::GetPooledObject(PooledObjectType::AUDIO_SOURCE, {}), nullptr) << "no entry";
}

TEST_F(PoolsManagerTest, PoolsEndWithTheirSceneAndDoNotLeakIntoTheSharedSetup)
{
    auto setup = std::make_shared<PoolsSetup>(
        std::vector<PoolsManager::ObjectPoolEntity>{Entry(PooledObjectType::TOUCH_WAVE, ProbeTemplate(), 1)});
    LoadTestScene(
        [setup](Engine::Scene& s) { s.CreateObject("Pools").AddComponent<PoolsManager>().SetPoolsSetup(setup); });
    app().RunFrame();
    ASSERT_NE(PoolsManager::GetPooledObject(PooledObjectType::TOUCH_WAVE, {}), nullptr);
    // The setup's own entry still has no pool although the manager has just served a copy from it.
    // The manager therefore keeps its pools apart from the setup, and one setup can serve several
    // scenes.
    EXPECT_EQ(setup->GetAllPools()[0].GetPool(), nullptr);

    // Loading another scene ends the manager. A request made afterwards must return null instead
    // of reaching a pool of the old scene.
    LoadTestScene([](Engine::Scene& s) { s.CreateObject("Empty"); }, "OtherScene");
    app().RunFrame();
    EXPECT_EQ(PoolsManager::instance(), nullptr);
    EXPECT_EQ(PoolsManager::GetPooledObject(PooledObjectType::TOUCH_WAVE, {}), nullptr);
}
} // namespace
