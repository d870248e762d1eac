#pragma once
// One task of the running season: its kind, levels with their rewards, how many are claimed and the
// cumulative progress. Progress is never reset by a claim; the next level's target is simply larger.
#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/Tasks/TASK_TYPE.h"
#include "Scripts/Tasks/TaskReward.h"

namespace Tasks
{
class Task
{
public:
    Task() = default;
    Task(TASK_TYPE taskType, int64_t maxLvl, std::string taskDescriptionKey, std::vector<TaskReward> taskRewards,
         int64_t coefficientReward, bool isTaskActive);

    /// Target of the next level (of the last one once every level is claimed).
    double GetFinishLVLProgress() const;
    Utils::ResourceType GetReward1Type() const;
    /// The next level's count before the coefficient.
    double GetReward1Count() const;
    /// Target of the 1-based level (clamped into the levels the task has).
    double GetFinishChoiseLvlProgress(int64_t lvl) const;
    /// Adds progress; may show the task informer once per run when the next level is reached.
    void AppendProgress(double amount);
    void SetProgress(double value) { _currentProgress = value; }
    /// One more claimed level while below the level count.
    void AppendLVL();
    /// Belongs to this season's board.
    bool IsTaskActive() const { return _isTaskActive; }
    /// A level is still left to claim.
    bool HasLevelToClaim() const { return _level <= _maxLevel - 1; }
    int64_t ComplitedLevel() const { return _maxLevel - _level; }

    TASK_TYPE GetTaskType() const { return _taskType; }
    int64_t GetLevel() const { return _level; }
    void SetLevel(int64_t value) { _level = value; }
    int64_t GetMaxLevel() const { return _maxLevel; }
    int64_t GetCoefficientReward() const { return _coefficientReward; }
    void SetCoefficientReward(int64_t value) { _coefficientReward = value; }
    double GetCurrentProgress() const { return _currentProgress; }
    const std::string& GetTaskDescriptionKey() const { return _taskDescriptionKey; }
    const std::vector<TaskReward>& GetTaskRewards() const { return _taskRewards; }

    /// The informer for this task was shown during this run.
    bool isNotificatedTask = false;

private:
    const TaskReward* NextReward() const;

    TASK_TYPE _taskType = TASK_TYPE::NONE;
    int64_t _level = 0;
    int64_t _maxLevel = 0;
    int64_t _coefficientReward = 1;
    double _currentProgress = 0.0;
    std::string _taskDescriptionKey;
    bool _isTaskActive = false;
    std::vector<TaskReward> _taskRewards;
};
} // namespace Tasks
