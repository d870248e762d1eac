#pragma once
// One level of a seasonal task: its cumulative target and what claiming it pays.
#include <cstdint>

#include "Scripts/Utils/ResourceType.h"

namespace Tasks
{
class TaskReward
{
public:
    TaskReward(int32_t lvl, double finishProgress, Utils::ResourceType rewardType, double rewardCount);

    int32_t lvl() const { return _lvl; }
    double finishProgress() const { return _finishProgress; }
    /// The sum of the targets of the earlier levels (nothing reads it).
    double previousLVLSummProgress() const { return _previousLVLSummProgress; }
    void SetPreviousLVLSummProgress(double value) { _previousLVLSummProgress = value; }
    Utils::ResourceType rewardType() const { return _rewardType; }
    /// The amount before the task's reward coefficient.
    double rewardCount() const { return _rewardCount; }

private:
    int32_t _lvl = 1;
    double _finishProgress = 0.0;
    double _previousLVLSummProgress = 0.0;
    Utils::ResourceType _rewardType = Utils::ResourceType::NONE;
    double _rewardCount = 0.0;
};
} // namespace Tasks
