/*
 * Holds a task's claimed level and running total and picks the reward row that belongs to them.
 * The level counts claims, so it doubles as the zero-based index of the next row, which the
 * target, type and count getters reach through NextReward. Adding progress may show the informer
 * but claims nothing.
 */
#include "Scripts/Tasks/Task.h"

#include <algorithm>

#include "ApplicationLibrary/Data/IDataService.h"
#include "Engine/Localization.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Tasks/TaskNotificator.h"

namespace Tasks
{
Task::Task(TASK_TYPE taskType, int64_t maxLvl, std::string taskDescriptionKey, std::vector<TaskReward> taskRewards,
           int64_t coefficientReward, bool isTaskActive)
    : _taskType(taskType), _maxLevel(maxLvl), _coefficientReward(coefficientReward),
      _taskDescriptionKey(std::move(taskDescriptionKey)), _isTaskActive(isTaskActive),
      _taskRewards(std::move(taskRewards))
{
    double sum = 0.0;
    for (TaskReward& reward : _taskRewards)
    {
        // Stored before this level's own target is added: targets 9, 21 and 75 store 0, 9 and 30.
        reward.SetPreviousLVLSummProgress(sum);
        sum += reward.finishProgress();
    }
}

const TaskReward* Task::NextReward() const
{
    if (_taskRewards.empty())
        return nullptr;
    // With 3 levels, _level 0 to 2 picks rows 0 to 2, and a fully claimed 3 stays on row 2.
    const int64_t index =
        std::clamp<int64_t>(std::min(_level, _maxLevel - 1), 0, static_cast<int64_t>(_taskRewards.size()) - 1);
    return &_taskRewards[static_cast<size_t>(index)];
}

double Task::GetFinishLVLProgress() const
{
    const TaskReward* reward = NextReward();
    return reward ? reward->finishProgress() : 0.0;
}

Utils::ResourceType Task::GetReward1Type() const
{
    const TaskReward* reward = NextReward();
    return reward ? reward->rewardType() : Utils::ResourceType::NONE;
}

double Task::GetReward1Count() const
{
    const TaskReward* reward = NextReward();
    return reward ? reward->rewardCount() : 0.0;
}

double Task::GetFinishChoiseLvlProgress(int64_t lvl) const
{
    if (_taskRewards.empty())
        return 0.0;
    const int64_t index = std::clamp<int64_t>(lvl - 1, 0, static_cast<int64_t>(_taskRewards.size()) - 1);
    return _taskRewards[static_cast<size_t>(index)].finishProgress();
}

void Task::AppendProgress(double amount)
{
    _currentProgress += amount;
    if (_currentProgress < GetFinishLVLProgress() || isNotificatedTask || !HasLevelToClaim())
        return;
    if (Core::State().data.GetLong("NecessaryBuildingSeasons") != 1)
        return;
    if (TaskNotificator* informer = TaskNotificator::instance.Get())
        informer->ShowTaskInformer(Engine::Localization::Translate(_taskDescriptionKey));
    // Set even when no informer exists, but not while the stored long blocks it, so a later call
    // can still notify.
    isNotificatedTask = true;
}

void Task::AppendLVL()
{
    if (_level < _maxLevel)
        ++_level;
}
} // namespace Tasks
