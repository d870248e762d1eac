#include "Scripts/Entities/Fear.h"

void Fear::PlayAnimation(AnimationType animationType, float animationTimeScale, bool selfDestroy,
                         float lifetimeConstraint)
{
    _lastAnimation = {animationType, animationTimeScale, selfDestroy, lifetimeConstraint, true};
}
