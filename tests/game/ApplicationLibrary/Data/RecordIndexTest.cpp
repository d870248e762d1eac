/*
 * Checks RecordIndex against a std::map that receives the same changes, so the map is the expected
 * answer at each checkpoint. The index is first filled from one block of rows, then changed by a
 * long mix of puts and erasures, and compared after the fill, at intervals and at the end. The
 * random generator has a fixed seed, so a failure comes back with the same keys.
 */
#include "ApplicationLibrary/Data/RecordIndex.h"

#include <map>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace
{
using CodeBase::ApplicationLibrary::Data::RecordIndex;

struct Item
{
    std::string name;
    int value = 0;
    const std::string& Key() const { return name; }
};

// Looks up absent keys as well as present ones, so a lost record and one that survived its erasure
// both show. A failed ASSERT leaves only this helper, and the calling test goes on.
void ExpectSame(const RecordIndex<Item>& index, const std::map<std::string, int>& expected, int keys)
{
    ASSERT_EQ(index.size(), expected.size());
    for (int k = 0; k < keys; ++k)
    {
        const std::string key = "k" + std::to_string(k);
        const auto* found = index.find(key);
        auto it = expected.find(key);
        ASSERT_EQ(found != nullptr, it != expected.end()) << key;
        if (found)
        {
            EXPECT_EQ((*found)->value, it->second) << key;
        }
    }
    size_t visited = 0;
    index.for_each([&](const std::shared_ptr<Item>& item) {
        ++visited;
        // A record the map does not know makes at() throw, which fails the test.
        EXPECT_EQ(expected.at(item->name), item->value);
    });
    EXPECT_EQ(visited, expected.size());
}

// Random puts, replacements and erasures against an ordered map, through growth and long probe runs (the
// erasures must not cut a run short for the keys behind the hole).
TEST(DataStoreRecordIndexTest, AgreesWithAMapThroughPutsReplacementsAndErasures)
{
    constexpr int Keys = 3000;
    std::mt19937 random(7);
    RecordIndex<Item> index;
    std::map<std::string, int> expected;

    auto block = std::make_shared<std::vector<Item>>();
    // Every third key gives 1000 rows, with values 0, -3, -6 and so on. Later puts use 0 to 999,
    // so a negative value marks a row still untouched since the block.
    for (int k = 0; k < Keys; k += 3)
        block->push_back(Item{"k" + std::to_string(k), -k});
    block->push_back(Item{"k0", 99}); // a later row of the same key wins
    index.insert_block(block);
    for (int k = 0; k < Keys; k += 3)
        expected["k" + std::to_string(k)] = -k;
    expected["k0"] = 99;
    ExpectSame(index, expected, Keys);

    for (int step = 0; step < 20000; ++step)
    {
        const std::string key = "k" + std::to_string(random() % Keys);
        if (random() % 3 == 0)
        {
            index.erase(key);
            expected.erase(key);
        }
        else
        {
            const int value = static_cast<int>(random() % 1000);
            index.insert_or_assign(std::make_shared<Item>(Item{key, value}));
            expected[key] = value;
        }
        if (step % 5000 == 0)
            ExpectSame(index, expected, Keys);
    }
    ExpectSame(index, expected, Keys);

    // Copies the shared_ptr, not just the pointer that find returns, so the test shares ownership
    // of the record before the index is cleared.
    const std::shared_ptr<Item> kept = *index.find(expected.begin()->first);
    index.clear();
    EXPECT_TRUE(index.empty());
    EXPECT_EQ(index.find(kept->name), nullptr);
    EXPECT_EQ(kept->value, expected.begin()->second); // a record handed out outlives the index
}
} // namespace
