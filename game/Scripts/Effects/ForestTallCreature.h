#pragma once
// A tall creature of the forest whose eyes creak twice a loop of its animation.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/Setups/SoundType.h"

namespace Engine
{
class SkeletonView;
}

class ForestTallCreature : public Engine::Behaviour
{
public:
    static constexpr const char* SoundTimer = "PlaySound";
    static constexpr const char* ClipName = "animation";
    void SetAnimation(Engine::SkeletonView* animation);
    /// Seconds between two plays of one timer: the length of the clip "animation".
    float RepeatPeriod() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaySound();
    Engine::Ref<Engine::SkeletonView> _animation;
};
