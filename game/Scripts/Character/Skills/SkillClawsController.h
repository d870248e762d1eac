#pragma once
// A claws effect played by a frame animation that runs its action 1 s after it is set up. Nothing in the game
// creates one.
#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class FrameAnimator;
}

class SkillClawsController : public Engine::Behaviour
{
public:
    static constexpr const char* StateName = "Claws";

    void Setup(std::function<void()> action);
    void ShowAnimation();
    void RestartAnimation();
    void DoSkillAction();

    void SetAnimation(Engine::FrameAnimator* animator);

protected:
    void OnBegin() override;

private:
    Engine::Ref<Engine::FrameAnimator> _animation;
    std::function<void()> _endSkillAction;
};
