/*
 * Runs a frame animator in bursts from a routine: wait the start delay, play for one clip length,
 * rest for a random time, repeat. The base class handles the sprites and calls back into Play,
 * Stop and Disable here, while an optional helper is told of each change of visibility afterwards.
 */
#include "Scripts/Effects/AnimationController.h"

#include "Engine/FrameAnimator.h"
#include "Engine/Random.h"
#include "Scripts/Effects/AnimationHelper.h"

namespace Effects
{
void AnimationController::SetAnimator(Engine::FrameAnimator* animator) { _animator = animator; }
void AnimationController::SetHelper(AnimationHelper* helper) { _helper = helper; }

void AnimationController::SetAnimatorOn(bool on)
{
    if (auto* animator = _animator.Get())
        animator->SetEnabled(on);
}

void AnimationController::OnCreate()
{
    SetAnimatorOn(false);
    _startDelayWaiting = _startDelay;
    // The clip length is read once, from the state current at creation; a later change of state
    // does not alter the wait.
    if (auto* animator = _animator.Get())
        _clipDurationWaiting = animator->StateLength(animator->currentState());
    if (_playOnAwake)
        Play();
}

void AnimationController::Play() { StartRoutine(Playing()); }

// Ends only the timing; the animator keeps its current state until Disable switches it off.
void AnimationController::Stop() { StopAllRoutines(); }

bool AnimationController::NeedFadingControl() const
{
    // With no helper, or one that leaves the fading alone, the part fades its own sprites.
    auto* helper = _helper.Get();
    return !helper || !helper->ChangeStateFadingControl();
}

void AnimationController::SetVisible(bool visibility, bool animated, float fadeDuration)
{
    AnimationBase::SetVisible(visibility, animated, fadeDuration);
    if (auto* helper = _helper.Get())
        helper->SetVisible(visibility, animated);
}

void AnimationController::Disable(bool animated, float fadeDuration)
{
    AnimationBase::Disable(animated, fadeDuration);
    SetAnimatorOn(false);
}

Engine::Routine AnimationController::Playing()
{
    co_await Engine::WaitSeconds{_startDelayWaiting};
    if (_noEndDelay)
    {
        // Left on for good: no further wait is needed.
        SetAnimatorOn(true);
        co_return;
    }
    for (;;)
    {
        SetAnimatorOn(true);
        co_await Engine::WaitSeconds{_clipDurationWaiting};
        SetAnimatorOn(false);
        // With a 2 s clip and the default range of 3, the animator runs for 2 s and then rests for
        // up to 3 s.
        co_await Engine::WaitSeconds{Engine::Random::Range(0.0f, _endDelayRange)};
    }
}
} // namespace Effects
