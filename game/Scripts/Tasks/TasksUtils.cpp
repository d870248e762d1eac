#include "Scripts/Tasks/TasksUtils.h"

#include "Engine/Format.h"
#include "Engine/Log.h"
#include "Scripts/Core/GameState.h"

namespace Tasks
{
TasksUtils::State& TasksUtils::Own() { return Core::State().tasks; }

void TasksUtils::Initialize()
{
    ++Own().initializeCount;
    Own().progress.clear();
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
    Own().calls.push_back({CallKind::Append, taskType, progress});
    if (HasTask(taskType))
        Own().progress[taskType] += progress;
}

void TasksUtils::SetProgress(TASK_TYPE taskType, double progress)
{
    Own().calls.push_back({CallKind::Set, taskType, progress});
    if (HasTask(taskType))
        Own().progress[taskType] = progress;
}

double TasksUtils::GetTaskProgress(TASK_TYPE taskType)
{
    auto it = Own().progress.find(taskType);
    return it == Own().progress.end() ? 0.0 : it->second;
}

int64_t TasksUtils::GetCountFinishedTasks() { return Own().finishedTasks; }

bool TasksUtils::IsTaskForClaim() { return false; }

std::string TasksUtils::GetTimeToEndSeasonInString() { return {}; }

SEASON_TYPE TasksUtils::GetSeasonType()
{
    if (Own().season_count <= 0)
        Own().seasonType = SEASON_TYPE::NONE;
    else
        switch (Own().season_count % 3)
        {
        case 1:
            Own().seasonType = SEASON_TYPE::ASYLUM;
            break;
        case 2:
            Own().seasonType = SEASON_TYPE::FOREST;
            break;
        default:
            Own().seasonType = SEASON_TYPE::VAMPIRE;
            break;
        }
    return Own().seasonType;
}

void TasksUtils::ShowDebuginfo()
{
    for (const auto& [type, progress] : Own().progress)
        Engine::Log::Info("TASK: " + Engine::EnumName(type) + " [" +
                          Engine::Format::ToString(progress, Engine::Culture::Invariant()) + "/0]");
}

const std::vector<TasksUtils::Call>& TasksUtils::calls() { return Own().calls; }
int TasksUtils::initializeCount() { return Own().initializeCount; }
} // namespace Tasks
