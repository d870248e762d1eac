/*
 * Checks which creatures count as caught, how those flags are stored, and how the fears they earn
 * pile up over time. Flags are loaded by Initialize, changed by CatchCreature or
 * SetAllCreaturesState, and written to one store key per creature. The savings are computed from a
 * stored start time and the current clock, so the second test steers the clock by hand.
 */
#include "Scripts/Utils/CreaturesUtils.h"

#include <gtest/gtest.h>

#include "CityStateFixture.h"
#include "Engine/Clock.h"

namespace
{
using Utils::CreaturesUtils;

class CreaturesUtilsTest : public GameTests::CityStateFixture
{
};

TEST_F(CreaturesUtilsTest, CreaturesAreCaughtInCatalogueOrder)
{
    CreaturesUtils::Initialize();
    EXPECT_EQ(CreaturesUtils::GetNextCreatureForCatching(), CREATURES::GOODMOTHER);
    EXPECT_EQ(CreaturesUtils::GetCountCreaturesPrisoners(), 0);
    EXPECT_EQ(CreaturesUtils::GetMaxCreaturesPrisoners(), 10);
    EXPECT_FALSE(CreaturesUtils::GetCreatureState(CREATURES::NONE));
    EXPECT_EQ(CreaturesUtils::GetCreature(CREATURES::NONE), nullptr);
    // A number outside the catalogue gives null, just as NONE does.
    EXPECT_EQ(CreaturesUtils::GetCreature(static_cast<CREATURES>(55)), nullptr);

    CreaturesUtils::CatchCreature(CREATURES::GOODMOTHER);
    CreaturesUtils::CatchCreature(CREATURES::GENIE);
    EXPECT_EQ(CreaturesUtils::GetNextCreatureForCatching(), CREATURES::FAIRY);
    // The number in the key belongs to the creature and is not its place in the catching order:
    // the first two creatures use 40 and 30.
    EXPECT_EQ(store.GetLong("Creatures40"), 1);
    EXPECT_EQ(store.GetLong("Creatures30"), 1);
    EXPECT_EQ(CreaturesUtils::GetCountCreaturesPrisoners(), 2);

    CreaturesUtils::SetAllCreaturesState(true);
    // NONE signals that nothing is left to catch.
    EXPECT_EQ(CreaturesUtils::GetNextCreatureForCatching(), CREATURES::NONE);
    CreaturesUtils::SetAllCreaturesState(false);
    EXPECT_EQ(store.GetLong("Creatures100"), 0);
    // Releasing writes an explicit 0; this check tells it apart from a key that was never written.
    EXPECT_TRUE(store.HasLong("Creatures100"));
}

TEST_F(CreaturesUtilsTest, StoredFlagsLoadAndStartTheHallClock)
{
    // Taken before Initialize, which must store this same tick count; that works only while the
    // test clock stands still.
    const int64_t start = Engine::Clock::UtcNowTicks();
    store.SetLong("Creatures20", 5); // any non-zero value counts as caught
    store.SetLong("Creatures60", 1);
    CreaturesUtils::Initialize();

    EXPECT_TRUE(CreaturesUtils::GetCreatureState(CREATURES::FAIRY));
    EXPECT_TRUE(CreaturesUtils::GetCreatureState(CREATURES::PHOENIX));
    EXPECT_EQ(store.GetLong("Creatures20"), 1);
    EXPECT_EQ(CreaturesUtils::GetNextCreatureForCatching(), CREATURES::GOODMOTHER);
    EXPECT_EQ(store.GetLong("creature_collect_fears_time_"), start);

    // Whole 600-second periods of each caught creature's profit.
    EXPECT_EQ(CreaturesUtils::GetCurrentFearsSavings(), 0.0);
    // One second short of two periods: 1199 / 600 rounds down to 1, so the savings are 320. At
    // 1200 seconds they double to 640.
    clock().SetUtcNow(start + 1199 * Engine::TicksPerSecond);
    EXPECT_EQ(CreaturesUtils::GetCurrentFearsSavings(), 120.0 + 200.0);
    clock().SetUtcNow(start + 1200 * Engine::TicksPerSecond);
    EXPECT_EQ(CreaturesUtils::GetCurrentFearsSavings(), 2 * (120.0 + 200.0));

    // A later catch keeps the running clock.
    CreaturesUtils::CatchCreature(CREATURES::GOODMOTHER);
    EXPECT_EQ(store.GetLong("creature_collect_fears_time_"), start);
}
} // namespace
