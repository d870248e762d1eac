#pragma once
// The seasonal tasks and the season clock. A season lasts five days of local time and is only looked at when
// the game starts: an ended season is closed at the next start, the next one begins with a fresh window, and
// every task starts again from zero. The statistics service feeds the tasks through AppendProgress and
// SetProgress; the task board claims levels through CompleteTask.
//
// Every operation by kind goes through the running season's list. Progress reports for a kind the list lacks
// are ignored; the queries answer neutral values (0, false, NONE) for such a kind.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Scripts/Tasks/SEASON_TYPE.h"
#include "Scripts/Tasks/TASK_TYPE.h"
#include "Scripts/Tasks/Task.h"

namespace Tasks
{
class TasksUtils
{
public:
    static constexpr const char* STR_SEASON_NUMBER = "SN";
    static constexpr const char* STR_SEASON_END_TIME = "SNET";
    static constexpr const char* STR_TASK_PROGRESS = "TASK_PROGRESS";
    static constexpr const char* STR_TASK_GETTING_LVL = "TASK_GETTING_LVL";
    static constexpr const char* STR_TASK_COEFFICIENT_REWARD = "TASK_COEFFICIENT_REWARD";
    static constexpr const char* STR_MAIN_PRIZE = "MAIN_P_";
    /// Five days in ticks.
    static constexpr int64_t SeasonDurationTicks = 4'320'000'000'000LL;

    /// What the tasks keep between calls: their part of Core::GameState.
    struct State
    {
        std::vector<Task> _tasksList;
        std::map<TASK_TYPE, int32_t> taskDictionary;
        /// Season 1 until the start-up reads the stored one.
        int64_t season_count = 1;
        int64_t season_end_ticks = 0;
        int64_t tasksMaxCount = 0;
        SEASON_TYPE seasonType = SEASON_TYPE::NONE;
        Task _mainTask;
        std::vector<double> _accentValue;
    };
    /// Their part of the running session's game state (Core::State()).
    static State& Own();

    // ---- Start-up and seasons ----
    /// The season start-up: SetDefaultState, then LoadTasksFromBD. Called once per run, first of the loader.
    static void Initialize();
    static void InitSeason();
    static void SetSeasons(int64_t seasonCount);
    static void SetSeasonTime(int64_t ticks);
    static void SetDefaultState();
    static void SaveTasksInBD();
    static void LoadTasksFromBD();
    /// By the season counter: mod 3 = 1 ASYLUM, 2 FOREST, 0 VAMPIRE; a negative remainder gives NONE.
    static SEASON_TYPE GetSeasonType();
    /// Time left as "2d 5h 3m" (translated abbreviations); empty below one minute.
    static std::string GetTimeToEndSeasonInString();
    static int64_t GetEndSeasonTimeInTicks() { return Own().season_end_ticks; }
    /// Back to season 1 with a fresh window, zero progress and the dream locations at level 0.
    static void ClearProgress();

    // ---- The season tables ----
    static void SetupTasksSeason1();
    static void SetupTasksSeason2();
    static void SetupTasksSeason3();

    // ---- Progress ----
    static void AppendProgress(TASK_TYPE taskType, double progress);
    static void SetProgress(TASK_TYPE taskType, double progress);
    static void SaveTaskProgressToDB(TASK_TYPE taskType);

    // ---- Queries by kind ----
    static double GetTaskProgress(TASK_TYPE taskType);
    static double GetFinishLVLProgress(TASK_TYPE taskType);
    static float GetTaskProgressInPercent(TASK_TYPE taskType);
    static bool IsActivTask(TASK_TYPE taskType);
    static std::string GetTaskDescription(TASK_TYPE taskType);
    static std::string GetDescription(TASK_TYPE taskType) { return GetTaskDescription(taskType); }
    static Utils::ResourceType GetReward1Type(TASK_TYPE taskType);
    /// The next level's count times the task's coefficient.
    static double GetReward1Count(TASK_TYPE taskType);
    static int64_t GetCoefficientReward(TASK_TYPE taskType);
    static void SetCoefficientReward(TASK_TYPE taskType, int64_t coefficient);
    /// Claims one level and stores it; the caller pays the reward.
    static void CompleteTask(TASK_TYPE taskType);
    static int64_t GetTaskLVL(TASK_TYPE taskType);
    static int64_t GetMaxLVL(TASK_TYPE taskType);
    static double GetFinishChoiseLvlProgress(TASK_TYPE taskType, int64_t lvl);

    // ---- Season totals ----
    static int64_t GetCountActiveTasks();
    static int64_t GetCountFinishedTasks();
    static bool IsAllTasksCompleted();
    static bool IsTaskForClaim();
    /// As IsTaskForClaim, also counting the tasks that are not on the board.
    static bool GetIsCompleteTask();
    static bool GetStateMainPrize(int64_t seasonCount);
    static void SetStateMainPrize(int64_t seasonCount, bool state);
    static std::vector<Task>& GetTaskList() { return Own()._tasksList; }
    /// Every task's progress to 1,000,000 in memory (stored at the kind's next report).
    static void SetCompleteAllTasks();
    static void ShowDebuginfo();

    // ---- The main-task and accent queries ----
    static TASK_TYPE GetFirstActiveTask();
    static std::string GetCurrentTaskDescription();
    static int64_t GetCurrentTaskLVL();
    static double GetCurrentTaskProgress();
    static float GetCurrentTaskProgressInPercent();
    static bool IsMainTaskType(TASK_TYPE taskType);
    static void InizializeAccentValue();
    static void UpdateAccentValue(TASK_TYPE taskType);
    static double GetAccentValue(TASK_TYPE taskType);
    /// Whether the task's progress has passed its accent value (then the accent moves on).
    static bool CheckAccentValue(TASK_TYPE taskType);

    /// The task of that kind in the running list, or null.
    static Task* Find(TASK_TYPE taskType);

private:
    static void RebuildIndex();
    static std::string Key(const char* prefix, TASK_TYPE taskType);
};
} // namespace Tasks
