/*
 * Stores one level's values; the sum of earlier targets stays 0 until set.
 */
#include "Scripts/Tasks/TaskReward.h"

namespace Tasks
{
TaskReward::TaskReward(int32_t lvl, double finishProgress, Utils::ResourceType rewardType, double rewardCount)
    : _lvl(lvl), _finishProgress(finishProgress), _rewardType(rewardType), _rewardCount(rewardCount)
{
}
} // namespace Tasks
