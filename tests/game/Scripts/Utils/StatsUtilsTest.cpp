/*
 * Drives the statistics counters over an in-memory store and a hand-set clock, and checks the
 * places where a count shows up: the key in the store, the getter and the progress of the matching
 * task. The task list has to be initialized before a counter is appended, since progress is read
 * back through it. A new start of the game is imitated by running StatsUtils::Initialize again on
 * the same store.
 */
#include "Scripts/Utils/StatsUtils.h"

#include <gtest/gtest.h>

#include "Engine/Clock.h"
#include "Engine/DateTime.h"
#include "MemoryDataService.h"
#include "Scripts/Core/GameStatics.h"
#include "Scripts/Tasks/TasksUtils.h"
#include "TestGameState.h"

namespace
{
using Tasks::TASK_TYPE;
using Tasks::TasksUtils;
using Utils::StatsUtils;

// Statistics and tasks are reached through static methods, so the game's statics are reset both
// before and after a test to keep its counts out of the next one.
class StatsUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Core::ResetGameStatics();
        clock.SetUtcNow(Engine::DateTime::FromParts(2026, 6, 1, 12).Ticks);
        Engine::Clock::SetCurrent(&clock);
        TasksUtils::Initialize(); // the first season: every kind the statistics feed is on its list
    }
    void TearDown() override
    {
        // The current clock points at a member of this fixture, so it is taken out before that
        // member is destroyed.
        Engine::Clock::SetCurrent(nullptr);
        Core::ResetGameStatics();
    }
    /// A fresh start of the game on the same store.
    void Restart() { StatsUtils::Initialize(); }

    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
    Engine::SimulatedClock clock;
};

TEST_F(StatsUtilsTest, CountersFeedTheirTasksAsTheyAreCounted)
{
    struct Case
    {
        const char* name;
        void (*append)();
        const char* key;
        // Both stored and progress are the amounts for one call. They differ where the task counts
        // calls: bosses appends 3 each time, so two calls leave 6 in the store but a progress of
        // 2.
        double stored;
        TASK_TYPE task;
        // False where the progress is set and not added to: two free money calls store 2 and leave
        // the progress at 1.
        bool added;
        double progress;
    };
    const Case cases[] = {
        {"priests", [] { StatsUtils::AppendPriestsCount(); }, "sPriests", 1, TASK_TYPE::DESTROY_PRIESTS, true, 1},
        {"income", [] { StatsUtils::AppendCreaturesIncomeCount(); }, "sPICount", 1,
         TASK_TYPE::GET_INCOME_FROM_CREATURES, true, 1},
        {"sound", [] { StatsUtils::AppendRoundsWithSounds(); }, "sRWSounds", 1, TASK_TYPE::GAME_WITH_SOUND, true, 1},
        {"staff", [] { StatsUtils::AppendChangingStaff(); }, "sCStaff", 1, TASK_TYPE::USE_NEW_STAFF, true, 1},
        {"sunrise", [] { StatsUtils::AppendSunrises(); }, "sSunr", 1, TASK_TYPE::SEE_SUNRISES, true, 1},
        {"stars", [] { StatsUtils::AppendMaxStars(2.5); }, "sMSTar", 2.5, TASK_TYPE::COLLECT_STARS, true, 2.5},
        {"bosses", [] { StatsUtils::AppendDestroyedBosses(3); }, "sDBoss", 3, TASK_TYPE::CATCH_BOSES, true, 1},
        {"boosters", [] { StatsUtils::AppendUsedBoosters(2); }, "sUBoost", 2, TASK_TYPE::ACTIVATE_BOOSTERS, true, 2},
        {"ghosts", [] { StatsUtils::AppendSpawnedGhosts(5); }, "sSGhos", 5, TASK_TYPE::ACTIVATE_GHOSTS, true, 5},
        {"fog", [] { StatsUtils::AppendSpawnedFog(2); }, "sSFog", 2, TASK_TYPE::USE_SKILL_FOG, true, 1},
        {"hand", [] { StatsUtils::AppendSpawnedHand(4); }, "sSHands", 4, TASK_TYPE::USE_SKILL_HAND, true, 1},
        {"dreams", [] { StatsUtils::AppendDestroyedWhiteDreams(2); }, "sDWDream", 2, TASK_TYPE::STOP_DREAM, true, 2},
        {"white", [] { StatsUtils::AppendFearWhitePeople(3); }, "sFWPpl", 3, TASK_TYPE::SCARE_WHITE_HUMANS, true, 3},
        {"free money", [] { StatsUtils::AppendGettingFreeMoney(); }, "sGFMoney", 1, TASK_TYPE::GET_FREE_MONEY, false,
         1},
    };
    for (const auto& c : cases)
    {
        // Twice: an added amount shows as twice the amount, a set one stays the amount.
        c.append();
        c.append();
        const double stored = store.HasLong(c.key) ? static_cast<double>(store.longs[c.key]) : store.doubles[c.key];
        EXPECT_EQ(stored, 2 * c.stored) << c.name;
        EXPECT_EQ(TasksUtils::GetTaskProgress(c.task), c.added ? 2 * c.progress : c.progress) << c.name;
    }
    StatsUtils::AppendSkillsUpgrades(1);
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::UPGRADE_SKILLS), 1.0);
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::UPGRADE_SKILLS_AND_TAP), 1.0);

    // This is the third call after the table's two: the count reaches 3 while the progress stays
    // at 1.
    StatsUtils::AppendGettingFreeMoney();
    EXPECT_EQ(StatsUtils::GetGettingFreeMoney(), 3);
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::GET_FREE_MONEY), 1.0);
}

TEST_F(StatsUtilsTest, CachedCountersReachTheStoreOnlyWhenFlushed)
{
    StatsUtils::AppendCachedTouches(3);
    StatsUtils::AppendCachedDmg(12.5);
    StatsUtils::AppendCashedHumans();
    StatsUtils::AppendCachedFireballs(2);
    EXPECT_TRUE(store.doubles.empty()) << "nothing cached reaches the store or a task";

    // Appending 0 writes out the cached amount without adding to it, so the totals equal what was
    // cached above. Damage has a save call of its own.
    StatsUtils::AppendTouches(0);
    StatsUtils::SaveCahedDmgToBD();
    StatsUtils::AppendHumans(0);
    StatsUtils::AppendFireballs(0);
    EXPECT_EQ(store.doubles["sTouch"], 3.0);
    EXPECT_EQ(store.doubles["sSDmg"], 12.5);
    EXPECT_EQ(store.longs["sHum"], 1);
    EXPECT_EQ(store.doubles["sFireballs"], 2.0);
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::ACTIVATE_WAVE), 3.0) << "set to the lifetime total";
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::ESCAPE_FROM_HOUSES), 1.0);

    Restart();
    EXPECT_EQ(StatsUtils::GetTouches(), 3.0);
    EXPECT_EQ(StatsUtils::GetDmg(), 12.5);
    EXPECT_EQ(StatsUtils::GetFireballs(), 2.0);
    EXPECT_EQ(StatsUtils::GetHumans(), 1);
}

TEST_F(StatsUtilsTest, PlayTimeIsSavedEveryFifthSecond)
{
    for (int second = 1; second <= 10; ++second)
    {
        StatsUtils::AppendCachedSecondInGame();
        const bool due = second % 5 == 0;
        // HasLong comes first so that a missing key is not read. At second 6 the store still holds
        // 5, so the comparison stays false until 10 is written.
        EXPECT_EQ(store.HasLong("sSIGame") && store.longs["sSIGame"] == second, due) << second;
    }
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::TIME_IN_GAME), 10.0);
}

TEST_F(StatsUtilsTest, ADayCountsAtAStartMoreThanADayAfterTheLastCountedOne)
{
    const int64_t start = clock.UtcNowTicks();
    StatsUtils::Initialize();
    EXPECT_EQ(store.longs["sTEnter"], start);
    EXPECT_EQ(StatsUtils::GetDayEntering(), 0);

    // A tick is 100 nanoseconds, so 36'000'000'000 of them make an hour and 864'000'000'000 make a
    // day.
    clock.SetUtcNow(start + 23 * 36'000'000'000LL);
    Restart();
    EXPECT_EQ(StatsUtils::GetDayEntering(), 0);
    EXPECT_EQ(store.longs["sTEnter"], start);

    clock.SetUtcNow(start + 864'000'000'000LL);
    Restart();
    EXPECT_EQ(StatsUtils::GetDayEntering(), 0) << "exactly one day is not more than a day";

    clock.SetUtcNow(start + 864'000'000'001LL);
    Restart();
    EXPECT_EQ(StatsUtils::GetDayEntering(), 1);
    EXPECT_EQ(store.longs["sDays"], 1);
    // The stored time moves on with the counted day. It stayed put at the 23-hour start, so the
    // wait runs from the last counted day, not from the last start.
    EXPECT_EQ(store.longs["sTEnter"], clock.UtcNowTicks());
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::EVERY_DAY_ENTERING), 1.0);
}

TEST_F(StatsUtilsTest, HandUsesCountInASeasonWithoutTheHandTask)
{
    store.longs["SN"] = 2; // the forest: its table has no hand task
    store.longs["SNET"] = clock.LocalNowTicks() + 1;
    // SetUp has already initialized the tasks from the store as it was then, so the season written
    // above takes effect through this second call.
    TasksUtils::Initialize();
    StatsUtils::AppendSpawnedHand(4);
    EXPECT_EQ(StatsUtils::GetSpawnedHand(), 4);
    EXPECT_EQ(store.longs["sSHands"], 4);
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::USE_SKILL_HAND), 0.0);
    EXPECT_FALSE(store.doubles.contains("TASK_PROGRESS19")) << "nothing stored for a kind the season lacks";
}
} // namespace
