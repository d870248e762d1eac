#pragma once
// The seasonal tasks as the game state sees them: progress reports by task kind and the season's theme. This is
// the stand-in until the season clock and the task tables exist: it keeps the progress in memory only (nothing
// is persisted), answers the season queries from an in-memory season counter, and records every call so tests
// can see what was fed.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Scripts/Tasks/SEASON_TYPE.h"
#include "Scripts/Tasks/TASK_TYPE.h"

namespace Tasks
{
class TasksUtils
{
public:
    enum class CallKind
    {
        Append,
        Set,
    };
    struct Call
    {
        CallKind kind;
        TASK_TYPE taskType;
        double progress;
    };
    /// What the tasks keep between calls: their part of Core::GameState.
    struct State
    {
        int64_t season_count = 1;
        SEASON_TYPE seasonType = SEASON_TYPE::NONE;
        std::map<TASK_TYPE, double> progress;
        std::vector<Call> calls;
        int initializeCount = 0;
        /// Claimed task levels of the season (none until the task board exists; tests set it).
        int64_t finishedTasks = 0;
    };
    /// Their part of the running session's game state (Core::State()).
    static State& Own();

    /// Starts the running season's table (progress 0 for each of its tasks).
    static void Initialize();
    /// Adds to the task's progress; a kind the season's table lacks is ignored.
    static void AppendProgress(TASK_TYPE taskType, double progress);
    /// Overwrites the task's progress; a kind the season's table lacks is ignored.
    static void SetProgress(TASK_TYPE taskType, double progress);
    /// Claimed levels of the season.
    static int64_t GetCountFinishedTasks();
    /// A finished task level waits to be claimed: never, until the task board exists.
    static bool IsTaskForClaim();
    /// The time left in the season as the board and the dream location show it: none until the season clock
    /// exists.
    static std::string GetTimeToEndSeasonInString();
    /// By the season counter: mod 3 = 1 ASYLUM, 2 FOREST, 0 VAMPIRE; NONE before the first season.
    static SEASON_TYPE GetSeasonType();
    static void ShowDebuginfo();

    /// Whether the running season's table holds the kind (USE_SKILL_HAND only in the asylum seasons).
    static bool HasTask(TASK_TYPE taskType);
    static double GetTaskProgress(TASK_TYPE taskType);
    static const std::vector<Call>& calls();
    static int initializeCount();
};
} // namespace Tasks
