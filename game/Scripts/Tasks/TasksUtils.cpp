#include "Scripts/Tasks/TasksUtils.h"

#include "Engine/Format.h"
#include "Engine/Log.h"

namespace Tasks
{
namespace
{
std::vector<TasksUtils::Call> g_calls;
int g_initializeCount = 0;
} // namespace

std::map<TASK_TYPE, double>& TasksUtils::Progress()
{
    static std::map<TASK_TYPE, double> progress;
    return progress;
}

void TasksUtils::Initialize()
{
    ++g_initializeCount;
    Progress().clear();
    GetSeasonType();
}

bool TasksUtils::HasTask(TASK_TYPE taskType)
{
    if (taskType == TASK_TYPE::NONE || !Engine::EnumIsDefined(taskType))
        return false;
    if (taskType == TASK_TYPE::USE_SKILL_HAND)
        return GetSeasonType() == SEASON_TYPE::ASYLUM;
    return true;
}

void TasksUtils::AppendProgress(TASK_TYPE taskType, double progress)
{
    g_calls.push_back({CallKind::Append, taskType, progress});
    if (HasTask(taskType))
        Progress()[taskType] += progress;
}

void TasksUtils::SetProgress(TASK_TYPE taskType, double progress)
{
    g_calls.push_back({CallKind::Set, taskType, progress});
    if (HasTask(taskType))
        Progress()[taskType] = progress;
}

double TasksUtils::GetTaskProgress(TASK_TYPE taskType)
{
    auto it = Progress().find(taskType);
    return it == Progress().end() ? 0.0 : it->second;
}

int64_t TasksUtils::GetCountFinishedTasks() { return 0; }

bool TasksUtils::IsTaskForClaim() { return false; }

SEASON_TYPE TasksUtils::GetSeasonType()
{
    if (season_count <= 0)
        seasonType = SEASON_TYPE::NONE;
    else
        switch (season_count % 3)
        {
        case 1:
            seasonType = SEASON_TYPE::ASYLUM;
            break;
        case 2:
            seasonType = SEASON_TYPE::FOREST;
            break;
        default:
            seasonType = SEASON_TYPE::VAMPIRE;
            break;
        }
    return seasonType;
}

void TasksUtils::ShowDebuginfo()
{
    for (const auto& [type, progress] : Progress())
        Engine::Log::Info("TASK: " + Engine::EnumName(type) + " [" +
                          Engine::Format::ToString(progress, Engine::Culture::Invariant()) + "/0]");
}

const std::vector<TasksUtils::Call>& TasksUtils::calls() { return g_calls; }
int TasksUtils::initializeCount() { return g_initializeCount; }

void TasksUtils::ResetForTests()
{
    g_calls.clear();
    g_initializeCount = 0;
    Progress().clear();
    season_count = 1;
    seasonType = SEASON_TYPE::NONE;
}
} // namespace Tasks
