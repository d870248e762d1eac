#pragma once
// The frame step and the speed rule shared by the rolling counters.
#include <algorithm>
#include <cmath>

namespace Corvinth::Hexmoor::Library::View::CounterStep
{
/// Units per second that make a change take `duration` (infinite for a duration of 0), at least minSpeed.
inline double Speed(double from, double to, double duration, double minSpeed)
{
    return std::max(minSpeed, std::fabs(to - from) / duration);
}

/// One frame towards the target. An infinite speed lands on it even when the frame time is 0 (infinity times
/// 0 would be NaN).
inline double Advance(double current, double target, double speed, double frameTime)
{
    if (std::isinf(speed))
        return target;
    return current < target ? std::min(current + speed * frameTime, target)
                            : std::max(current - speed * frameTime, target);
}
} // namespace Corvinth::Hexmoor::Library::View::CounterStep
