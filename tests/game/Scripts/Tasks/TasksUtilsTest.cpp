/*
 * Checks the seasonal tasks against an in-memory store and a simulated clock. A test seeds the
 * store, calls Start() to load the tasks from it, reports progress or claims levels, and then
 * compares what the static TasksUtils answers with what was written to the store. Moving the clock
 * and starting again plays a later launch of the game. Since the tasks, the analytics and the
 * clock are global, they are reset around each test.
 */
#include "Scripts/Tasks/TasksUtils.h"

#include <string>

#include <gtest/gtest.h>

#include "Engine/Analytics.h"
#include "Engine/Clock.h"
#include "Engine/DateTime.h"
#include "Engine/Format.h"
#include "Engine/Localization.h"
#include "Engine/Log.h"
#include "MemoryDataService.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/GameStatics.h"
#include "Scripts/Utils/LocationUpgradesUtils.h"
#include "TestGameState.h"

namespace
{
using Tasks::TASK_TYPE;
using Tasks::TasksUtils;

// A tick is 100 ns, so a day is 86,400 s times 10,000,000 ticks.
constexpr int64_t Day = 864'000'000'000LL;

class TasksUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Core::ResetGameStatics();
        Engine::Analytics::Reset();
        clock.SetUtcNow(Engine::DateTime::FromParts(2026, 6, 1, 12).Ticks);
        // The global clock is only a pointer to this fixture's member, so TearDown() has to clear
        // it before the member goes away.
        Engine::Clock::SetCurrent(&clock);
    }
    void TearDown() override
    {
        Engine::Clock::SetCurrent(nullptr);
        Engine::Analytics::Reset();
        Core::ResetGameStatics();
    }
    /// A new start of the game on the same store.
    void Start()
    {
        // The game state is restarted before the tasks initialize, so they load from the store and
        // not from what the last start left in memory. Values a test wants found there must be
        // written before this call.
        state.Restart();
        TasksUtils::Initialize();
    }
    int Sent(const std::string& name) const
    {
        int n = 0;
        for (const auto& event : Engine::Analytics::Sent())
            n += event.name == name ? 1 : 0;
        return n;
    }
    // The end of the season is kept in local time, while the tests set the clock in UTC. Comparing
    // against this value keeps them independent of the offset between the two.
    int64_t Now() const { return clock.LocalNowTicks(); }

    // The store must stay declared before the state, which holds a reference to it: members are
    // built in this order and destroyed in reverse.
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
    Engine::SimulatedClock clock;
};

TEST_F(TasksUtilsTest, AFirstStartBeginsSeasonOneWithEveryTaskAtZero)
{
    Start();
    EXPECT_EQ(TasksUtils::Own().season_count, 1);
    EXPECT_EQ(TasksUtils::GetSeasonType(), SEASON_TYPE::ASYLUM);
    EXPECT_EQ(store.longs["SN"], 1);
    EXPECT_EQ(store.longs["SNET"], Now() + TasksUtils::SeasonDurationTicks);
    EXPECT_EQ(Sent("season_1_start"), 1);
    EXPECT_EQ(TasksUtils::GetTaskList().size(), 20u);
    EXPECT_EQ(TasksUtils::Own().tasksMaxCount, 25);
    EXPECT_EQ(TasksUtils::GetCountFinishedTasks(), 0);
    for (const auto& task : TasksUtils::GetTaskList())
    {
        EXPECT_EQ(task.GetCurrentProgress(), 0.0);
        EXPECT_EQ(store.longs["TASK_COEFFICIENT_REWARD" + std::to_string(static_cast<int>(task.GetTaskType()))], 1);
    }
    EXPECT_EQ(TasksUtils::GetTaskDescription(TASK_TYPE::CATCH_BOSES), "T_CATCH_BOSSES");
    // The last letter of this key is the Cyrillic capital U+0415, which looks just like a Latin E.
    // Typed with the Latin letter, the key would no longer match.
    EXPECT_EQ(TasksUtils::GetTaskDescription(TASK_TYPE::ACTIVATE_WAVE), "T_ACTIVATE_WAV\u0415");
}

// Walks through five seasons. Each start compares the clock with the stored end and moves on by
// one season at most, however long the game was closed; the new end is counted from that start,
// not from the old end.
TEST_F(TasksUtilsTest, TheSeasonRunsToItsEndTickAndOnlyOneSeasonAdvancesPerStart)
{
    Start();
    const int64_t end = store.longs["SNET"];
    TasksUtils::AppendProgress(TASK_TYPE::COLLECT_STARS, 5.0);
    TasksUtils::CompleteTask(TASK_TYPE::COLLECT_STARS);

    // Moves the UTC clock by the local distance to the end, so local time lands exactly on the end
    // tick whatever the offset is.
    clock.SetUtcNow(clock.UtcNowTicks() + (end - Now()));
    Start();
    EXPECT_EQ(TasksUtils::Own().season_count, 1) << "a start at the end tick keeps the season";
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::COLLECT_STARS), 5.0);
    EXPECT_EQ(TasksUtils::GetTaskLVL(TASK_TYPE::COLLECT_STARS), 1);

    // The end tick still belongs to the season, so a single tick more is the smallest step that
    // ends it.
    clock.SetUtcNow(clock.UtcNowTicks() + 1);
    Start();
    EXPECT_EQ(TasksUtils::Own().season_count, 2) << "one tick later the next season begins";
    EXPECT_EQ(TasksUtils::GetSeasonType(), SEASON_TYPE::FOREST);
    EXPECT_EQ(TasksUtils::GetTaskList().size(), 19u);
    EXPECT_EQ(TasksUtils::Own().tasksMaxCount, 26);
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::COLLECT_STARS), 0.0);
    EXPECT_EQ(store.longs["TASK_GETTING_LVL1"], 0);
    EXPECT_EQ(store.longs["SNET"], Now() + TasksUtils::SeasonDurationTicks);

    // Three weeks closed: still only one season further, with five days from this start.
    clock.SetUtcNow(clock.UtcNowTicks() + 21 * Day);
    Start();
    EXPECT_EQ(TasksUtils::Own().season_count, 3);
    EXPECT_EQ(store.longs["SNET"], Now() + TasksUtils::SeasonDurationTicks);
    EXPECT_EQ(Sent("season_2_start"), 1);
    EXPECT_EQ(TasksUtils::GetFinishLVLProgress(TASK_TYPE::TIME_IN_GAME), 54000.0) << "the vampire table";

    clock.SetUtcNow(clock.UtcNowTicks() + 6 * Day);
    Start();
    EXPECT_EQ(TasksUtils::Own().season_count, 4);
    // The season's kind repeats every three seasons: 1, 4 and 7 are the asylum, and 2 is the
    // forest.
    EXPECT_EQ(TasksUtils::GetSeasonType(), SEASON_TYPE::ASYLUM) << "the first table again";
    EXPECT_EQ(TasksUtils::GetTaskList().size(), 20u);
    clock.SetUtcNow(clock.UtcNowTicks() + 6 * Day);
    Start();
    EXPECT_EQ(Sent("season_3_start"), 2) << "sent when season 3 ends and when season 4 ends";
}

// Flags are kept by season number, not by kind. Seasons 4 and 7 are both asylum seasons, yet
// setting the flag of 7 leaves that of 4 unset.
TEST_F(TasksUtilsTest, TheMainPrizeFlagBelongsToItsSeasonAndSurvivesAClear)
{
    store.longs["SN"] = 7;
    store.longs["SNET"] = Now() + Day;
    Start();
    EXPECT_EQ(TasksUtils::GetSeasonType(), SEASON_TYPE::ASYLUM);
    TasksUtils::SetStateMainPrize(7, true);
    EXPECT_EQ(store.longs["MAIN_P_7"], 1);
    EXPECT_FALSE(TasksUtils::GetStateMainPrize(4));
    TasksUtils::AppendProgress(TASK_TYPE::SCARE_WHITE_HUMANS, 40.0);
    LocationUpgradesUtils::SetUpgradeLocationLevel(SCENES_TYPE::FOREST, 3);

    // A clear goes back to season one with a full season ahead, and takes the location upgrades
    // with it as well as the task progress. Only the main prize flags are checked to remain.
    TasksUtils::ClearProgress();
    EXPECT_EQ(TasksUtils::Own().season_count, 1);
    EXPECT_EQ(store.longs["SN"], 1);
    EXPECT_EQ(store.longs["SNET"], Now() + TasksUtils::SeasonDurationTicks);
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::SCARE_WHITE_HUMANS), 0.0);
    EXPECT_EQ(store.doubles["TASK_PROGRESS11"], 0.0);
    EXPECT_EQ(LocationUpgradesUtils::GetUpgradeLocationLevel(SCENES_TYPE::FOREST), 0);
    EXPECT_TRUE(TasksUtils::GetStateMainPrize(7)) << "the flags stay";
    EXPECT_EQ(Sent("season_1_start"), 0) << "a clear sends nothing";
}

// Claiming a level doesn't use up progress. The 30 stars pass the first target and the second one
// of 21, so two claims follow each other, and then stand at 30 of 75. Another 45 make 75, which
// completes the third and last level.
TEST_F(TasksUtilsTest, ThirtyStarsMakeTwoLevelsClaimableOneAfterTheOther)
{
    Start();
    TasksUtils::AppendProgress(TASK_TYPE::COLLECT_STARS, 30.0);
    EXPECT_TRUE(TasksUtils::IsTaskForClaim());
    EXPECT_EQ(TasksUtils::GetTaskProgressInPercent(TASK_TYPE::COLLECT_STARS), 100.0f) << "capped";
    EXPECT_EQ(TasksUtils::GetReward1Type(TASK_TYPE::COLLECT_STARS), Utils::ResourceType::MONEY);
    EXPECT_EQ(TasksUtils::GetReward1Count(TASK_TYPE::COLLECT_STARS), 350.0);
    TasksUtils::CompleteTask(TASK_TYPE::COLLECT_STARS);
    EXPECT_EQ(TasksUtils::GetFinishLVLProgress(TASK_TYPE::COLLECT_STARS), 21.0);
    EXPECT_EQ(TasksUtils::GetReward1Type(TASK_TYPE::COLLECT_STARS), Utils::ResourceType::DREAMS);
    TasksUtils::CompleteTask(TASK_TYPE::COLLECT_STARS);
    EXPECT_FALSE(TasksUtils::IsTaskForClaim());
    EXPECT_EQ(TasksUtils::GetFinishLVLProgress(TASK_TYPE::COLLECT_STARS), 75.0) << "30/75 on the board";
    EXPECT_EQ(TasksUtils::GetCountFinishedTasks(), 2);
    EXPECT_EQ(store.longs["TASK_GETTING_LVL1"], 2);
    TasksUtils::AppendProgress(TASK_TYPE::COLLECT_STARS, 45.0);
    TasksUtils::CompleteTask(TASK_TYPE::COLLECT_STARS);
    EXPECT_FALSE(TasksUtils::IsActivTask(TASK_TYPE::COLLECT_STARS));
    EXPECT_EQ(TasksUtils::GetFinishLVLProgress(TASK_TYPE::COLLECT_STARS), 75.0) << "the last target stays";
    EXPECT_EQ(TasksUtils::GetReward1Count(TASK_TYPE::COLLECT_STARS), 1500.0);
    TasksUtils::CompleteTask(TASK_TYPE::COLLECT_STARS);
    EXPECT_EQ(TasksUtils::GetTaskLVL(TASK_TYPE::COLLECT_STARS), 3) << "no level past the last";
}

TEST_F(TasksUtilsTest, TimeLeftReadsInDaysHoursAndMinutes)
{
    Start();
    // Parts that are zero drop out. Two days and five minutes show no hours, and three full hours
    // show no minutes but keep the space after the hour. Less than a minute, or an end already
    // past, gives an empty text.
    const struct
    {
        int64_t left;
        std::string text;
    } cases[] = {
        {2 * Day + 5 * 600'000'000LL,
         "2" + Engine::Localization::Translate("abbr_day") + " 5" + Engine::Localization::Translate("abbr_min")},
        {3 * 36'000'000'000LL, "3" + Engine::Localization::Translate("abbr_hour") + " "},
        {59 * Engine::TicksPerSecond, ""},
        {-Day, ""},
    };
    for (const auto& c : cases)
    {
        TasksUtils::SetSeasonTime(Now() + c.left);
        EXPECT_EQ(TasksUtils::GetTimeToEndSeasonInString(), c.text) << c.left;
    }
}

// The second season is a forest one and has no task for this skill. Reports for it are dropped
// without touching the 3 stored earlier, and reading its progress gives zero rather than that 3.
TEST_F(TasksUtilsTest, ReportsForAKindTheSeasonLacksChangeNothing)
{
    store.longs["SN"] = 2;
    store.longs["SNET"] = Now() + Day;
    store.doubles["TASK_PROGRESS19"] = 3.0;
    Start();
    TasksUtils::AppendProgress(TASK_TYPE::USE_SKILL_HAND, 1.0);
    TasksUtils::SetProgress(TASK_TYPE::USE_SKILL_HAND, 9.0);
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::USE_SKILL_HAND), 0.0);
    EXPECT_EQ(store.doubles["TASK_PROGRESS19"], 3.0) << "its stored value stays as it was";
    TasksUtils::AppendProgress(TASK_TYPE::ACTIVATE_BOOSTERS, 1.0);
    EXPECT_TRUE(TasksUtils::IsTaskForClaim()) << "the forest's boosters task is claimable after one";
}

// Levels run from 0 to 3 for these tasks, so a stored 9 is read as 3 and a stored -4 as 0. Each of
// the two gives one warning naming its key, and the store keeps the odd value.
TEST_F(TasksUtilsTest, OutOfRangeStoredLevelsAreReadClampedAndLeftAsStored)
{
    store.longs["SN"] = 1;
    store.longs["SNET"] = Now() + Day;
    store.longs["TASK_GETTING_LVL1"] = 9;
    store.longs["TASK_GETTING_LVL2"] = -4;
    std::vector<std::string> warnings;
    Engine::Log::SetCapture([&](Engine::Log::Level level, const std::string& line) {
        if (level == Engine::Log::Level::Warning)
            warnings.emplace_back(line);
    });
    Start();
    // The capture refers to the local list of warnings, so it is taken off before that list goes
    // out of scope.
    Engine::Log::SetCapture(nullptr);
    EXPECT_EQ(TasksUtils::GetTaskLVL(TASK_TYPE::COLLECT_STARS), 3);
    EXPECT_EQ(TasksUtils::GetTaskLVL(TASK_TYPE::ESCAPE_FROM_HOUSES), 0);
    EXPECT_EQ(store.longs["TASK_GETTING_LVL1"], 9) << "not rewritten";
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("TASK_GETTING_LVL1"), std::string::npos);
}

TEST_F(TasksUtilsTest, TheDebugLineShowsWholeNumbersAsDigits)
{
    Start();
    TasksUtils::SetCompleteAllTasks();
    std::vector<std::string> lines;
    Engine::Log::SetCapture([&](Engine::Log::Level, const std::string& line) { lines.emplace_back(line); });
    TasksUtils::ShowDebuginfo();
    Engine::Log::SetCapture(nullptr);
    ASSERT_EQ(lines.size(), 20u);
    // A million must be printed as 1000000, not in the exponent form that default number
    // formatting may choose for it.
    EXPECT_NE(lines[0].find("TASK: SCARE_WHITE_HUMANS [1000000/150]"), std::string::npos) << lines[0];
    // Asks with count() because indexing the map would create the entry it is meant to find
    // missing.
    EXPECT_EQ(store.doubles.count("TASK_PROGRESS11"), 0u) << "nothing stored until the next report";
}
} // namespace
