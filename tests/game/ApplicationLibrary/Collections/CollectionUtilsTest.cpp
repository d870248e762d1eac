/*
 * Checks lookups with a default, random picks, enum listing and tail slices on small literal
 * collections, and a pair whose items can be changed. The random tests seed the engine's shared
 * generator first, so their draws repeat from run to run. They then collect many draws in a set
 * and compare it with the full set of values allowed, which catches both a value out of range and
 * one that is never drawn.
 */
#include "ApplicationLibrary/Collections/CollectionUtils.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "ApplicationLibrary/Collections/MutableTuple.h"
#include "Engine/Enum.h"
#include "Engine/Error.h"
#include "Engine/Random.h"

namespace
{
using CodeBase::ApplicationLibrary::Collections::CollectionUtils;
using CodeBase::ApplicationLibrary::Collections::MutableTuple;

// Declared out of value order, with an alias, to show that Values sorts by value.
#define NH_TEST_SHUFFLED(X) X(HIGH, 30) X(LOW, -1) X(MIDDLE, 10) X(ALSO_MIDDLE, 10)
NH_ENUM(Shuffled, int32_t, NH_TEST_SHUFFLED)

TEST(CollectionUtilsTest, GetOrDefaultGivesTheTypesDefaultForAMissingKey)
{
    const std::map<std::string, int> counts{{"a", 3}};
    EXPECT_EQ(CollectionUtils::GetOrDefault(counts, "a"), 3);
    EXPECT_EQ(CollectionUtils::GetOrDefault(counts, "b"), 0);
    const std::unordered_map<int, std::string> names{{1, "one"}};
    EXPECT_EQ(CollectionUtils::GetOrDefault(names, 2), "");
}

TEST(CollectionUtilsTest, RandomDrawsFromTheHalfOpenIndexRange)
{
    Engine::Random::InitState(11);
    // Each element equals its index, so the values drawn show directly which indexes were used.
    const std::vector<int> list{0, 1, 2, 3, 4, 5};
    std::set<int> bounded;
    std::set<int> toEnd;
    for (int i = 0; i < 300; ++i)
    {
        // The end is exclusive: 2 to 4 draws 2 and 3.
        bounded.insert(CollectionUtils::Random(list, 2, 4));
        // A negative end stands for the size of the list, and a negative start counts as 0, so
        // this covers all six elements.
        toEnd.insert(CollectionUtils::Random(list, -3, -1));
    }
    EXPECT_EQ(bounded, (std::set<int>{2, 3}));
    EXPECT_EQ(toEnd, (std::set<int>{0, 1, 2, 3, 4, 5}));
    // An empty range draws its lower bound.
    EXPECT_EQ(CollectionUtils::Random(list, 4, 4), 4);
}

TEST(CollectionUtilsTest, RandomOutsideTheCollectionIsAnError)
{
    const std::vector<int> empty;
    // The negative bounds become the empty range 0 to 0, which draws index 0, and an empty list
    // has no such element.
    EXPECT_THROW(CollectionUtils::Random(empty, -1, -1), Engine::ArgumentOutOfRangeError);
    const std::vector<int> two{1, 2};
    // The start of 5 already lies past the two elements, so every index drawn would be out of
    // range.
    EXPECT_THROW(CollectionUtils::Random(two, 5, 9), Engine::ArgumentOutOfRangeError);
}

TEST(CollectionUtilsTest, ValuesAreInAscendingValueAndRandomPicksOne)
{
    EXPECT_EQ(CollectionUtils::Values<Shuffled>(),
              (std::vector<Shuffled>{Shuffled::LOW, Shuffled::MIDDLE, Shuffled::ALSO_MIDDLE, Shuffled::HIGH}));
    Engine::Random::InitState(5);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(static_cast<int>(CollectionUtils::Random<Shuffled>()));
    // Four names give three numbers, because MIDDLE and ALSO_MIDDLE are both 10.
    EXPECT_EQ(seen, (std::set<int>{-1, 10, 30}));
}

TEST(CollectionUtilsTest, TakeLastKeepsOrder)
{
    const std::vector<int> list{1, 2, 3, 4};
    EXPECT_EQ(CollectionUtils::TakeLast(list, 2), (std::vector<int>{3, 4}));
    // A count above the size gives the whole list; zero or less gives an empty one.
    EXPECT_EQ(CollectionUtils::TakeLast(list, 9), list);
    EXPECT_TRUE(CollectionUtils::TakeLast(list, 0).empty());
    EXPECT_TRUE(CollectionUtils::TakeLast(list, -2).empty());
}

TEST(MutableTupleTest, BothItemsCanBeReplaced)
{
    MutableTuple<int, std::string> tuple(1, "a");
    tuple.SetItem1(7);
    // Item2 returns a reference, so the append changes the tuple itself.
    tuple.Item2() += "b";
    EXPECT_EQ(tuple.Item1(), 7);
    EXPECT_EQ(tuple.Item2(), "ab");
}
} // namespace
