#pragma once
// An animated decoration part: its frame animation plays one clip, pauses for a random while, and plays again
// (or runs on without pauses), after a start delay.
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Scripts/Effects/AnimationBase.h"

namespace Engine
{
class FrameAnimator;
}

namespace Effects
{
class AnimationHelper;

class AnimationController : public AnimationBase
{
public:
    void Play() override;
    void Stop() override;
    bool NeedFadingControl() const override;
    void SetVisible(bool visibility, bool animated, float fadeDuration) override;
    void Disable(bool animated, float fadeDuration) override;

    /// Scene data.
    void SetAnimator(Engine::FrameAnimator* animator);
    void SetHelper(AnimationHelper* helper);
    void SetStartDelay(float seconds) { _startDelay = seconds; }
    void SetEndDelayRange(float seconds) { _endDelayRange = seconds; }
    void SetNoEndDelay(bool value) { _noEndDelay = value; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }
    /// The clip length the part waits while its animator plays (seconds).
    float ClipDuration() const { return _clipDurationWaiting; }

protected:
    void OnCreate() override;

private:
    Engine::Routine Playing();
    void SetAnimatorOn(bool on);

    Engine::Ref<Engine::FrameAnimator> _animator;
    float _startDelay = 0.0f;
    float _endDelayRange = 3.0f;
    bool _noEndDelay = false;
    bool _playOnAwake = false;
    Engine::Ref<AnimationHelper> _helper;
    float _startDelayWaiting = 0.0f;
    float _clipDurationWaiting = 0.0f;
};
} // namespace Effects
