/*
 * Plays the claws animation when it begins and, separately, runs the action given to Setup one
 * second later; neither waits for the other.
 */
#include "Scripts/Character/Skills/SkillClawsController.h"

#include "Engine/FrameAnimator.h"
#include "Engine/GameObject.h"

void SkillClawsController::SetAnimation(Engine::FrameAnimator* animator) { _animation = animator; }

void SkillClawsController::OnBegin()
{
    // An animator set beforehand wins over the one on this object.
    if (!_animation.Get())
        _animation = GetComponent<Engine::FrameAnimator>();
    ShowAnimation();
}

void SkillClawsController::Setup(std::function<void()> action)
{
    _endSkillAction = std::move(action);
    Schedule("DoSkillAction", 1.0f, [this] { DoSkillAction(); });
}

void SkillClawsController::ShowAnimation()
{
    if (auto* animator = _animation.Get(); animator && animator->HasState(StateName))
        animator->Play(StateName);
}

void SkillClawsController::RestartAnimation()
{
    if (auto* animator = _animation.Get(); animator && animator->HasState(StateName))
    {
        // Playing from time 0 first rewinds a state that may already be running.
        animator->Play(StateName, 0.0f);
        animator->Play(StateName);
    }
}

void SkillClawsController::DoSkillAction()
{
    // The action is kept after it runs, so another call runs it again.
    if (_endSkillAction)
        _endSkillAction();
}
