#pragma once
// The scare of the hall's collection: a blur over the hall and either a big ghost that fades in (a plain
// collection) or a swarm of small ghosts (a doubled one), for 3.3 s.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class FrameAnimator;
class SkeletonView;
} // namespace Engine

namespace Hall
{
class HallScareEffect : public Engine::Behaviour
{
public:
    static constexpr float Duration = 3.3f;
    static constexpr float BigGhostFadingDuration = 0.75f;

    // Scene data.
    Engine::Ref<Engine::FrameAnimator> _blur;
    Engine::Ref<Engine::FrameAnimator> _smallGhosts;
    Engine::Ref<Engine::SkeletonView> _bigGhost;

    void Play(bool x2Anim);
    void Release();

    bool IsPlaying() const { return IsScheduled("Release"); }

protected:
    void OnCreate() override;

private:
    std::string _blurDefaultState;
    std::string _smallGhostsDefaultState;
};
} // namespace Hall
