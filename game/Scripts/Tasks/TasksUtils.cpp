/*
 * Runs the season cycle and its tasks: a stored counter picks the season, constant tables give its
 * task list, and each task's level, progress and coefficient are loaded into it and saved from it.
 * All methods share one state in Core::State(), where a dictionary maps a kind to its position in
 * the list. Until a table is built and indexed, lookups by kind find nothing. A kind that the
 * season's table lacks gets a neutral answer, such as 0 or an empty string, and changes to it are
 * ignored.
 */
#include "Scripts/Tasks/TasksUtils.h"

#include <algorithm>
#include <cmath>

#include "ApplicationLibrary/Data/IDataService.h"
#include "Engine/Clock.h"
#include "Engine/Format.h"
#include "Engine/Localization.h"
#include "Engine/Log.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Utils/LocationUpgradesUtils.h"

namespace Tasks
{
namespace
{
// Ticks last 100 ns, so a day is 86,400 s times 10,000,000.
constexpr int64_t TicksPerDay = 864'000'000'000LL;
constexpr int64_t TicksPerHour = 36'000'000'000LL;
constexpr int64_t TicksPerMinute = 600'000'000LL;

// The invariant culture keeps the decimal sign in the log the same on every device.
std::string Number(double value) { return Engine::Format::ToString(value, Engine::Culture::Invariant()); }

CodeBase::ApplicationLibrary::Data::IDataService& Data() { return Core::State().data; }
} // namespace

TasksUtils::State& TasksUtils::Own() { return Core::State().tasks; }

// The key ends in the kind's number (3 for CATCH_BOSES), so a kind can be renamed freely, but a
// new number cuts it off from its saved values.
std::string TasksUtils::Key(const char* prefix, TASK_TYPE taskType)
{
    return prefix + std::to_string(static_cast<int32_t>(taskType));
}

// The index is checked against the list, so a stale entry gives null instead of a read past the
// end. The pointer leads into the list's vector and must not be kept across a rebuild.
Task* TasksUtils::Find(TASK_TYPE taskType)
{
    State& own = Own();
    auto it = own.taskDictionary.find(taskType);
    if (it == own.taskDictionary.end() || it->second < 0 || static_cast<size_t>(it->second) >= own._tasksList.size())
        return nullptr;
    return &own._tasksList[static_cast<size_t>(it->second)];
}

// ---- Start-up and seasons ----

void TasksUtils::Initialize()
{
    // Has to come first: it decides the season and creates the tasks, and loading only fills tasks
    // that are already in the list.
    SetDefaultState();
    LoadTasksFromBD();
}

void TasksUtils::SetDefaultState()
{
    InitSeason();
    switch (GetSeasonType())
    {
    case SEASON_TYPE::FOREST:
        SetupTasksSeason2();
        break;
    case SEASON_TYPE::VAMPIRE:
        SetupTasksSeason3();
        break;
    // ASYLUM and NONE both get the first table.
    default:
        SetupTasksSeason1();
        break;
    }
}

void TasksUtils::InitSeason()
{
    State& own = Own();
    own.season_end_ticks = Data().GetLong(STR_SEASON_END_TIME);
    own.season_count = Data().GetLong(STR_SEASON_NUMBER);
    if (own.season_end_ticks == 0)
    {
        SetSeasons(1);
        AnalyticsHelper::SendEvent(AnalyticEvents::season_1_start);
        return;
    }
    if (own.season_end_ticks >= Engine::Clock::LocalNowTicks())
        return;
    // The season has ended: the next one begins now, however long the game was closed.
    if (own.season_count == 2)
        AnalyticsHelper::SendEvent(AnalyticEvents::season_2_start);
    else if (own.season_count == 3 || own.season_count == 4)
        AnalyticsHelper::SendEvent(AnalyticEvents::season_3_start);
    SetSeasons(own.season_count + 1);
    // This enters InitSeason again, which now returns early because the end time has just been
    // moved ahead. The new list starts at level 0 and progress 0, and saving it overwrites what
    // the ended season left under the same keys. Without the save, Initialize would load the old
    // levels into the new tasks.
    SetDefaultState();
    SaveTasksInBD();
}

void TasksUtils::SetSeasons(int64_t seasonCount)
{
    Own().season_count = seasonCount;
    // Called for its side effect: it brings the cached season type in line with the new count.
    GetSeasonType();
    // The length counts from now and not from the old end, so a season that begins late is not
    // shortened.
    SetSeasonTime(Engine::Clock::LocalNowTicks() + SeasonDurationTicks);
    Data().SetLong(STR_SEASON_NUMBER, seasonCount);
}

void TasksUtils::SetSeasonTime(int64_t ticks)
{
    Own().season_end_ticks = ticks;
    Data().SetLong(STR_SEASON_END_TIME, ticks);
}

SEASON_TYPE TasksUtils::GetSeasonType()
{
    State& own = Own();
    // Seasons repeat in threes: count 4 leaves 1 and is ASYLUM again, count 6 leaves 0 and is
    // VAMPIRE. Only a negative count can reach the default, which leaves the cached type as it
    // was.
    switch (own.season_count % 3)
    {
    case 1:
        own.seasonType = SEASON_TYPE::ASYLUM;
        return SEASON_TYPE::ASYLUM;
    case 2:
        own.seasonType = SEASON_TYPE::FOREST;
        return SEASON_TYPE::FOREST;
    case 0:
        own.seasonType = SEASON_TYPE::VAMPIRE;
        return SEASON_TYPE::VAMPIRE;
    default:
        return SEASON_TYPE::NONE;
    }
}

void TasksUtils::LoadTasksFromBD()
{
    for (Task& task : Own()._tasksList)
    {
        const TASK_TYPE type = task.GetTaskType();
        const std::string levelKey = Key(STR_TASK_GETTING_LVL, type);
        const int64_t stored = Data().GetLong(levelKey);
        // Tables differ in their level counts, so a stored level may not fit: 5 for a task with 2
        // levels reads as 2. Only the value in memory is corrected here; the stored one changes
        // when the level is next saved.
        const int64_t level = std::clamp<int64_t>(stored, 0, task.GetMaxLevel());
        if (level != stored)
            Engine::Log::Warning("[TasksUtils] \"" + levelKey + "\" holds " + std::to_string(stored) + ", outside 0.." +
                                 std::to_string(task.GetMaxLevel()) + "; read as " + std::to_string(level));
        task.SetLevel(level);
        task.SetProgress(Data().GetDouble(Key(STR_TASK_PROGRESS, type)));
        const std::string coefficientKey = Key(STR_TASK_COEFFICIENT_REWARD, type);
        // A coefficient of 0 would turn the reward count into 0, so it is replaced by 1 in the
        // store and then read back.
        if (Data().GetLong(coefficientKey) == 0)
            Data().SetLong(coefficientKey, 1);
        task.SetCoefficientReward(Data().GetLong(coefficientKey));
    }
}

void TasksUtils::SaveTasksInBD()
{
    // Rows outside the season's board are written too, so a new season resets their stored values
    // along with the rest.
    for (const Task& task : Own()._tasksList)
    {
        const TASK_TYPE type = task.GetTaskType();
        Data().SetLong(Key(STR_TASK_GETTING_LVL, type), task.GetLevel());
        Data().SetDouble(Key(STR_TASK_PROGRESS, type), task.GetCurrentProgress());
        Data().SetLong(Key(STR_TASK_COEFFICIENT_REWARD, type), task.GetCoefficientReward());
    }
}

std::string TasksUtils::GetTimeToEndSeasonInString()
{
    // A season that is already over counts as 0 and gives an empty text. Zero parts are left out
    // and seconds are dropped: 93,784 s gives 1 day, 2 hours and 3 minutes, while 59 s gives
    // nothing.
    int64_t remaining = std::max<int64_t>(0, Own().season_end_ticks - Engine::Clock::LocalNowTicks());
    const int64_t days = remaining / TicksPerDay;
    remaining -= days * TicksPerDay;
    const int64_t hours = remaining / TicksPerHour;
    remaining -= hours * TicksPerHour;
    const int64_t minutes = remaining / TicksPerMinute;
    std::string text;
    if (days > 0)
        text += std::to_string(days) + Engine::Localization::Translate("abbr_day") + " ";
    if (hours > 0)
        text += std::to_string(hours) + Engine::Localization::Translate("abbr_hour") + " ";
    if (minutes > 0)
        text += std::to_string(minutes) + Engine::Localization::Translate("abbr_min");
    return text;
}

void TasksUtils::ClearProgress()
{
    // The count is set before SetDefaultState, which builds the table that belongs to it. The save
    // at the end then replaces the stored levels and progress with the new list's zeros.
    SetSeasons(1);
    LocationUpgradesUtils::SetUpgradeLocationLevel(SCENES_TYPE::ASYLUM, 0);
    LocationUpgradesUtils::SetUpgradeLocationLevel(SCENES_TYPE::FOREST, 0);
    LocationUpgradesUtils::SetUpgradeLocationLevel(SCENES_TYPE::VAMPIRE, 0);
    SetDefaultState();
    SaveTasksInBD();
}

void TasksUtils::RebuildIndex()
{
    State& own = Own();
    // Positions differ between the tables (COLLECT_STARS is at 1 in the first and at 0 in the
    // second), so no old entry may survive.
    own.taskDictionary.clear();
    own.tasksMaxCount = 0;
    for (size_t i = 0; i < own._tasksList.size(); ++i)
    {
        const Task& task = own._tasksList[i];
        // Levels are counted here, not tasks: the first table comes to 25 and the second to 26.
        if (task.IsTaskActive())
            own.tasksMaxCount += task.GetMaxLevel();
        own.taskDictionary[task.GetTaskType()] = static_cast<int32_t>(i);
    }
}

// ---- Progress ----

void TasksUtils::AppendProgress(TASK_TYPE taskType, double progress)
{
    Task* task = Find(taskType);
    if (!task)
        return;
    // The informer may appear inside this call, before the new total is stored.
    task->AppendProgress(progress);
    SaveTaskProgressToDB(taskType);
}

void TasksUtils::SetProgress(TASK_TYPE taskType, double progress)
{
    Task* task = Find(taskType);
    if (!task)
        return;
    // Replaces the total and, unlike AppendProgress, never shows the informer.
    task->SetProgress(progress);
    SaveTaskProgressToDB(taskType);
}

void TasksUtils::SaveTaskProgressToDB(TASK_TYPE taskType)
{
    if (const Task* task = Find(taskType))
        Data().SetDouble(Key(STR_TASK_PROGRESS, taskType), task->GetCurrentProgress());
}

// ---- Queries by kind ----

double TasksUtils::GetTaskProgress(TASK_TYPE taskType)
{
    const Task* task = Find(taskType);
    return task ? task->GetCurrentProgress() : 0.0;
}

double TasksUtils::GetFinishLVLProgress(TASK_TYPE taskType)
{
    const Task* task = Find(taskType);
    return task ? task->GetFinishLVLProgress() : 0.0;
}

float TasksUtils::GetTaskProgressInPercent(TASK_TYPE taskType)
{
    const Task* task = Find(taskType);
    // Keeps a task without rewards, whose target is 0, from dividing by zero.
    if (!task || task->GetFinishLVLProgress() <= 0.0)
        return 0.0f;
    // Measured from zero and not from the previous level: a total of 12 towards 21 is 57.1, even
    // when the level at 9 is already claimed. A total past the target stays at 100.
    return static_cast<float>(std::min(task->GetCurrentProgress() / task->GetFinishLVLProgress() * 100.0, 100.0));
}

bool TasksUtils::IsActivTask(TASK_TYPE taskType)
{
    const Task* task = Find(taskType);
    // Asks only for a level left to claim; whether the task is on the season's board is not looked
    // at.
    return task && task->HasLevelToClaim();
}

std::string TasksUtils::GetTaskDescription(TASK_TYPE taskType)
{
    const Task* task = Find(taskType);
    return task ? task->GetTaskDescriptionKey() : std::string();
}

Utils::ResourceType TasksUtils::GetReward1Type(TASK_TYPE taskType)
{
    const Task* task = Find(taskType);
    return task ? task->GetReward1Type() : Utils::ResourceType::NONE;
}

double TasksUtils::GetReward1Count(TASK_TYPE taskType)
{
    const Task* task = Find(taskType);
    // The coefficient is applied here and not in Task: a count of 350 with coefficient 2 gives
    // 700. Once every level is claimed, this goes on giving the last level's amount.
    return task ? task->GetReward1Count() * static_cast<double>(task->GetCoefficientReward()) : 0.0;
}

int64_t TasksUtils::GetCoefficientReward(TASK_TYPE taskType)
{
    const Task* task = Find(taskType);
    return task ? task->GetCoefficientReward() : 1;
}

void TasksUtils::SetCoefficientReward(TASK_TYPE taskType, int64_t coefficient)
{
    if (Task* task = Find(taskType))
    {
        task->SetCoefficientReward(coefficient);
        Data().SetLong(Key(STR_TASK_COEFFICIENT_REWARD, taskType), coefficient);
    }
}

void TasksUtils::CompleteTask(TASK_TYPE taskType)
{
    Task* task = Find(taskType);
    if (!task || task->GetLevel() > task->GetMaxLevel())
        return;
    // Neither checks the progress nor broadcasts TASK_COMPLETE, so both are up to the caller. With
    // every level claimed, the level stays put and the same number is stored again.
    task->AppendLVL();
    Data().SetLong(Key(STR_TASK_GETTING_LVL, taskType), task->GetLevel());
}

int64_t TasksUtils::GetTaskLVL(TASK_TYPE taskType)
{
    const Task* task = Find(taskType);
    return task ? task->GetLevel() : 0;
}

int64_t TasksUtils::GetMaxLVL(TASK_TYPE taskType)
{
    const Task* task = Find(taskType);
    return task ? task->GetMaxLevel() : 0;
}

double TasksUtils::GetFinishChoiseLvlProgress(TASK_TYPE taskType, int64_t lvl)
{
    const Task* task = Find(taskType);
    return task ? task->GetFinishChoiseLvlProgress(lvl) : 0.0;
}

// ---- Season totals ----

int64_t TasksUtils::GetCountActiveTasks()
{
    int64_t total = 0;
    for (const Task& task : Own()._tasksList)
        if (task.IsTaskActive())
            total += task.GetMaxLevel();
    return total;
}

int64_t TasksUtils::GetCountFinishedTasks()
{
    // ComplitedLevel gives the levels not yet claimed, so their sum is taken from the total: 25
    // levels with 20 open make 5 claimed. The total comes from RebuildIndex and has to belong to
    // the current list.
    int64_t open = 0;
    for (const Task& task : Own()._tasksList)
        if (task.IsTaskActive())
            open += task.ComplitedLevel();
    return Own().tasksMaxCount - open;
}

bool TasksUtils::IsAllTasksCompleted()
{
    const int64_t finished = GetCountFinishedTasks();
    Engine::Log::Info("tasksMaxCount " + std::to_string(Own().tasksMaxCount) + " GetCountFinishedTasks() " +
                      std::to_string(finished));
    return finished >= Own().tasksMaxCount;
}

bool TasksUtils::IsTaskForClaim()
{
    // The level test is needed because a fully claimed task keeps its last target and would go on
    // passing the progress test.
    for (const Task& task : Own()._tasksList)
        if (task.IsTaskActive() && task.HasLevelToClaim() && task.GetCurrentProgress() >= task.GetFinishLVLProgress())
            return true;
    return false;
}

bool TasksUtils::GetIsCompleteTask()
{
    // Rows outside the board count here as well, so in the first season USE_SKILL_HAND at 5 makes
    // this true while IsTaskForClaim can still be false.
    for (const Task& task : Own()._tasksList)
        if (task.HasLevelToClaim() && task.GetCurrentProgress() >= task.GetFinishLVLProgress())
            return true;
    return false;
}

bool TasksUtils::GetStateMainPrize(int64_t seasonCount)
{
    // Each season number has its own key, so the flag survives a change of season; values other
    // than 1 read as false.
    return Data().GetLong(STR_MAIN_PRIZE + std::to_string(seasonCount)) == 1;
}

void TasksUtils::SetStateMainPrize(int64_t seasonCount, bool state)
{
    Data().SetLong(STR_MAIN_PRIZE + std::to_string(seasonCount), state ? 1 : 0);
}

void TasksUtils::SetCompleteAllTasks()
{
    // The highest target in the tables is 100,000, so every open level becomes claimable. Only
    // memory changes here; the store follows with a later save.
    for (Task& task : Own()._tasksList)
        task.SetProgress(1'000'000.0);
}

void TasksUtils::ShowDebuginfo()
{
    for (const Task& task : Own()._tasksList)
        Engine::Log::Info("TASK: " + std::string(Engine::EnumName(task.GetTaskType())) + " [" +
                          Number(task.GetCurrentProgress()) + "/" + Number(task.GetFinishChoiseLvlProgress(1)) + "]");
}

// ---- The main-task and accent queries ----

TASK_TYPE TasksUtils::GetFirstActiveTask()
{
    // Picks the open task that is closest to its target in percent. The comparison is strict, so
    // the earlier of two equals wins: 40, 80, 80 picks the second. If all stand at 0, the first
    // open task is taken.
    State& own = Own();
    const Task* best = nullptr;
    double bestPercent = 0.0;
    const Task* firstActive = nullptr;
    for (const Task& task : own._tasksList)
    {
        if (!task.HasLevelToClaim())
            continue;
        if (!firstActive)
            firstActive = &task;
        const double percent = GetTaskProgressInPercent(task.GetTaskType());
        if (percent > bestPercent)
        {
            bestPercent = percent;
            best = &task;
        }
    }
    if (!best)
        best = firstActive;
    // A copy, so later progress does not show in it. Its kind is NONE when no level is left to
    // claim.
    own._mainTask = best ? *best : Task();
    return own._mainTask.GetTaskType();
}

// Each of these four searches again and renews the main task. With nothing left to claim they look
// up NONE, which no table holds, and give an empty text or 0.
std::string TasksUtils::GetCurrentTaskDescription() { return GetTaskDescription(GetFirstActiveTask()); }
int64_t TasksUtils::GetCurrentTaskLVL() { return GetTaskLVL(GetFirstActiveTask()); }
double TasksUtils::GetCurrentTaskProgress() { return GetTaskProgress(GetFirstActiveTask()); }
float TasksUtils::GetCurrentTaskProgressInPercent() { return GetTaskProgressInPercent(GetFirstActiveTask()); }
bool TasksUtils::IsMainTaskType(TASK_TYPE taskType)
{
    // Compares with the choice of the last GetFirstActiveTask call and does not search again.
    return taskType != TASK_TYPE::NONE && Own()._mainTask.GetTaskType() == taskType;
}

void TasksUtils::InizializeAccentValue()
{
    State& own = Own();
    // Slots go by list position, so this has to run again after a rebuild puts other kinds there.
    own._accentValue.assign(own._tasksList.size(), 0.0);
    for (const Task& task : own._tasksList)
        UpdateAccentValue(task.GetTaskType());
}

void TasksUtils::UpdateAccentValue(TASK_TYPE taskType)
{
    State& own = Own();
    auto it = own.taskDictionary.find(taskType);
    if (it == own.taskDictionary.end())
        return;
    if (own._accentValue.size() < own._tasksList.size())
        own._accentValue.resize(own._tasksList.size(), 0.0);
    const Task& task = own._tasksList[static_cast<size_t>(it->second)];
    // The accent is the next tenth of the target above the progress. A target of 150 gives steps
    // of 15, so progress 40 sets 45, and exactly 45 sets 60. The ten rounds end the climb at 165,
    // however far the progress has gone.
    const double step = task.GetFinishLVLProgress() / 10.0;
    double accent = step;
    for (int i = 0; i < 10 && step > 0.0 && accent <= task.GetCurrentProgress(); ++i)
        accent += step;
    own._accentValue[static_cast<size_t>(it->second)] = accent;
}

double TasksUtils::GetAccentValue(TASK_TYPE taskType)
{
    State& own = Own();
    auto it = own.taskDictionary.find(taskType);
    if (it == own.taskDictionary.end() || static_cast<size_t>(it->second) >= own._accentValue.size())
        return 0.0;
    return own._accentValue[static_cast<size_t>(it->second)];
}

bool TasksUtils::CheckAccentValue(TASK_TYPE taskType)
{
    if (GetTaskProgress(taskType) < GetAccentValue(taskType))
        return false;
    // Moves the mark above the progress, so each tenth is reported once, and a jump over several
    // tenths is one report. From 1.1 times the target on, the mark no longer moves and each call
    // returns true.
    UpdateAccentValue(taskType);
    return true;
}
// ---- The season tables ----

namespace
{
using R = Utils::ResourceType;
using T = TASK_TYPE;

struct LevelRow
{
    // Counted from the season's start: the second level of COLLECT_STARS is reached at 21 in
    // total, not 21 after the first 9.
    double target = 0.0;
    R reward = R::NONE;
    double count = 0.0;
};
// Only the first entries, as many as levels says, are read; the others are empty filler, and a
// fourth level needs a larger array. A row with inSeason false still gets a task with saved
// progress but stays out of the season's totals.
struct TaskRow
{
    TASK_TYPE type;
    int levels;
    LevelRow level[3];
    bool inSeason;
};

// clang-format off
constexpr TaskRow kSeason1[] = {
    {T::SCARE_WHITE_HUMANS, 1, {{150, R::BOOSTER_2, 2}, {}, {}}, true},
    {T::COLLECT_STARS, 3, {{9, R::MONEY, 350}, {21, R::DREAMS, 2}, {75, R::MONEY, 1500}}, true},
    {T::ESCAPE_FROM_HOUSES, 2, {{100, R::DREAMS, 2}, {1000, R::MONEY, 1300}, {}}, true},
    {T::CATCH_BOSES, 1, {{1, R::BOOSTER_1, 1}, {}, {}}, true},
    {T::USE_NEW_STAFF, 1, {{1, R::DREAMS, 1}, {}, {}}, true},
    {T::ACTIVATE_BOOSTERS, 2, {{5, R::MONEY, 320}, {15, R::DREAMS, 1}, {}}, true},
    {T::ACTIVATE_GHOSTS, 2, {{5, R::BOOSTER_1, 1}, {100, R::MONEY, 700}, {}}, true},
    {T::ACTIVATE_WAVE, 2, {{1000, R::MONEY, 1300}, {100000, R::DREAMS, 8}, {}}, true},
    {T::EVERY_DAY_ENTERING, 1, {{3, R::DREAMS, 5}, {}, {}}, true},
    {T::UPGRADE_SKILLS, 2, {{15, R::MONEY, 300}, {30, R::DREAMS, 10}, {}}, true},
    {T::STOP_DREAM, 1, {{10, R::DREAMS, 5}, {}, {}}, true},
    {T::SEE_SUNRISES, 1, {{1, R::MONEY, 333}, {}, {}}, true},
    {T::TIME_IN_GAME, 1, {{10800, R::BOOSTER_1, 1}, {}, {}}, true},
    {T::GAME_WITH_SOUND, 1, {{5, R::MONEY, 270}, {}, {}}, true},
    {T::GET_FREE_MONEY, 1, {{1, R::DREAMS, 2}, {}, {}}, true},
    {T::UPGRADE_SKILLS_AND_TAP, 2, {{3, R::BOOSTER_3, 1}, {10, R::BOOSTER_2, 2}, {}}, true},
    {T::GET_INCOME_FROM_CREATURES, 1, {{5, R::DREAMS, 1}, {}, {}}, true},
    {T::USE_SKILL_HAND, 2, {{5, R::STARS, 100}, {50, R::MONEY, 3467}, {}}, false},
    {T::USE_SKILL_FOG, 2, {{5, R::DREAMS, 100}, {50, R::MONEY, 45265}, {}}, false},
    {T::DESTROY_PRIESTS, 2, {{5, R::DREAMS, 100}, {25, R::MONEY, 10000}, {}}, false},
};

// Serves the second and the third season, so a change here reaches both. It has no USE_SKILL_HAND
// row, so progress for that kind is dropped in these seasons.
constexpr TaskRow kSeason2[] = {
    {T::COLLECT_STARS, 3, {{45, R::MONEY, 2350}, {60, R::DREAMS, 55}, {75, R::MONEY, 4500}}, true},
    {T::ESCAPE_FROM_HOUSES, 2, {{100, R::DREAMS, 45}, {1000, R::MONEY, 4300}, {}}, true},
    {T::CATCH_BOSES, 1, {{1, R::BOOSTER_1, 2}, {}, {}}, true},
    {T::ACTIVATE_BOOSTERS, 2, {{1, R::MONEY, 2100}, {15, R::DREAMS, 65}, {}}, true},
    {T::ACTIVATE_GHOSTS, 2, {{25, R::BOOSTER_1, 3}, {100, R::MONEY, 2300}, {}}, true},
    {T::USE_SKILL_FOG, 2, {{10, R::BOOSTER_2, 2}, {25, R::MONEY, 3500}, {}}, true},
    {T::DESTROY_PRIESTS, 2, {{50, R::DREAMS, 100}, {250, R::MONEY, 7000}, {}}, true},
    {T::ACTIVATE_WAVE, 2, {{1000, R::MONEY, 1300}, {100000, R::DREAMS, 120}, {}}, true},
    {T::EVERY_DAY_ENTERING, 1, {{3, R::DREAMS, 40}, {}, {}}, true},
    {T::UPGRADE_SKILLS, 2, {{5, R::MONEY, 2300}, {10, R::DREAMS, 70}, {}}, true},
    {T::SCARE_WHITE_HUMANS, 1, {{120, R::BOOSTER_2, 2}, {}, {}}, true},
    {T::STOP_DREAM, 1, {{20, R::DREAMS, 70}, {}, {}}, true},
    {T::TIME_IN_GAME, 1, {{21600, R::BOOSTER_1, 1}, {}, {}}, true},
    {T::GAME_WITH_SOUND, 1, {{5, R::MONEY, 1200}, {}, {}}, true},
    {T::UPGRADE_SKILLS_AND_TAP, 2, {{20, R::BOOSTER_3, 1}, {100, R::BOOSTER_2, 2}, {}}, true},
    {T::GET_INCOME_FROM_CREATURES, 1, {{5, R::DREAMS, 1}, {}, {}}, true},
    {T::USE_NEW_STAFF, 1, {{1, R::DREAMS, 1}, {}, {}}, false},
    {T::SEE_SUNRISES, 1, {{1, R::MONEY, 333}, {}, {}}, false},
    {T::GET_FREE_MONEY, 1, {{1, R::DREAMS, 2}, {}, {}}, false},
};
// clang-format on

/// The term of a kind: its name after "T_" (CATCH_BOSES is shown as "T_CATCH_BOSSES").
std::string TermOf(TASK_TYPE type)
{
    if (type == TASK_TYPE::CATCH_BOSES)
        return "T_CATCH_BOSSES";
    // Uses the name text and not the identifier, so the term for ACTIVATE_WAVE ends in the
    // Cyrillic letter and a key typed in Latin letters would not match it.
    return "T_" + std::string(Engine::EnumName(type));
}

template <size_t N> void BuildList(const TaskRow (&rows)[N], double timeInGameTarget)
{
    std::vector<Task>& list = Tasks::TasksUtils::Own()._tasksList;
    // The old tasks go with their levels, progress and informer marks; the new ones start at level
    // 0 with coefficient 1. The dictionary is stale from here until the caller runs RebuildIndex.
    list.clear();
    for (const TaskRow& row : rows)
    {
        std::vector<TaskReward> rewards;
        for (int i = 0; i < row.levels; ++i)
        {
            double target = row.level[i].target;
            // A positive argument replaces the play-time target, so 54000 takes the place of
            // 21600, while 0 keeps the table's own value.
            if (row.type == TASK_TYPE::TIME_IN_GAME && timeInGameTarget > 0.0)
                target = timeInGameTarget;
            rewards.emplace_back(i + 1, target, row.level[i].reward, row.level[i].count);
        }
        list.emplace_back(row.type, row.levels, TermOf(row.type), std::move(rewards), 1, row.inSeason);
    }
}
} // namespace

void TasksUtils::SetupTasksSeason1()
{
    BuildList(kSeason1, 0.0);
    RebuildIndex();
}

void TasksUtils::SetupTasksSeason2()
{
    BuildList(kSeason2, 0.0);
    RebuildIndex();
}

void TasksUtils::SetupTasksSeason3()
{
    // The forest's table with a longer play-time goal.
    BuildList(kSeason2, 54000.0);
    RebuildIndex();
}
} // namespace Tasks
