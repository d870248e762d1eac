/*
 * Checks how pools hand out, take back and drop objects, first with plain items and then with
 * scene objects. The item pool counts what it makes and each item counts its resets, so a test can
 * tell reuse from creation. The scene object test runs in a headless app because it needs a loaded
 * scene and a frame to see which objects survive.
 */
#include "Scripts/ObjectPools/Pool.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/ObjectPools/GameObjectPool.h"
#include "TestSupport.h"

namespace
{
struct Item : IPoolable
{
    int resets = 0;
    void Reset() override { ++resets; }
};

class ItemPool : public Pool<Item*>
{
public:
    using Pool::Pool;
    // Owns the items for the pool's lifetime. The pool passes raw pointers around, so an item it
    // declines to keep can still be inspected.
    std::vector<std::unique_ptr<Item>> made;

protected:
    Item* NewObject() override { return made.emplace_back(std::make_unique<Item>()).get(); }
};

TEST(PoolTest, ConstructorsDefaultToNoLimit)
{
    EXPECT_EQ(ItemPool().Max(), 2147483647);
    EXPECT_EQ(ItemPool(4).Max(), 2147483647);
    // Only the second argument sets the limit; the first leaves it at the largest 32-bit integer.
    EXPECT_EQ(ItemPool(4, 2).Max(), 2);
}

TEST(PoolTest, ObtainsOldestFreeFirstAndMakesNewOnesWhenEmpty)
{
    ItemPool pool;
    Item* a = pool.Obtain();
    Item* b = pool.Obtain();
    EXPECT_EQ(pool.made.size(), 2u);
    // The item freed first must come out first. The third request finds nothing free, so the made
    // count goes from 2 to 3.
    pool.Free(a);
    pool.Free(b);
    EXPECT_EQ(pool.Obtain(), a);
    EXPECT_EQ(pool.Obtain(), b);
    EXPECT_NE(pool.Obtain(), a);
    EXPECT_EQ(pool.made.size(), 3u);
}

TEST(PoolTest, KeepsAtMostMaxFreeButResetsEveryFreedObject)
{
    ItemPool pool(16, 2);
    Item* items[3] = {pool.Obtain(), pool.Obtain(), pool.Obtain()};
    for (Item* item : items)
        pool.Free(item);
    // With a limit of 2, the third freed item is not stored, yet it is still reset once.
    EXPECT_EQ(pool.GetFree(), 2);
    EXPECT_EQ(pool.Peak(), 2);
    for (Item* item : items)
        EXPECT_EQ(item->resets, 1);
    std::vector<Item*> seen;
    pool.ForeachFreeObject([&seen](Item*& item) { seen.push_back(item); });
    EXPECT_EQ(seen, (std::vector<Item*>{items[0], items[1]}));
    // An empty callback has to be accepted without a throw.
    pool.ForeachFreeObject(nullptr);
}

TEST(PoolTest, FreeingNullThrows)
{
    ItemPool pool;
    try
    {
        pool.Free(nullptr);
        FAIL() << "expected an error";
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(e.what(), "object cannot be null.");
    }
    EXPECT_EQ(pool.GetFree(), 0);
}

class GameObjectPoolTest : public TestSupport::HeadlessAppTest
{
};

TEST_F(GameObjectPoolTest, ClearDestroysOnlyTheFreeObjects)
{
    Engine::Scene& scene = LoadTestScene([](Engine::Scene& s) {
        s.CreateObject("Parent").transform().SetPosition({1.0f, 0.0f, 0.0f});
    });
    Engine::GameObject* parent = scene.Find("Parent");
    Engine::Template icon{"Icon", [](Engine::GameObject& root) {
                              root.transform().SetLocalPosition({3.0f, 0.0f, 0.0f});
                          }};
    GameObjectPool pool(icon, parent);
    Engine::Ref<Engine::GameObject> kept = pool.Obtain();
    Engine::Ref<Engine::GameObject> freed[2] = {pool.Obtain(), pool.Obtain()};
    EXPECT_EQ(kept->parent(), parent);
    // The parent stands at x = 1 and the template at x = 3. Keeping the local offset instead would
    // put the copy at 4.
    EXPECT_FLOAT_EQ(kept->transform().position().x, 3.0f) << "the template's world placement is kept";
    pool.Free(freed[0]);
    pool.Free(freed[1]);
    pool.Clear();
    EXPECT_EQ(pool.GetFree(), 0);
    app().RunFrame();
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_FALSE(freed[0].IsAlive());
    EXPECT_FALSE(freed[1].IsAlive());
}
} // namespace
