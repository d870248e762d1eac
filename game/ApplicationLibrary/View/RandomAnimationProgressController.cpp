/*
 * Replays the animator's current state from a random fraction of its length: 0.5 drawn from a 2
 * second state starts it at 0.25.
 */
#include "ApplicationLibrary/View/RandomAnimationProgressController.h"

#include <string>

#include "Engine/FrameAnimator.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"

void RandomAnimationProgressController::OnBegin()
{
    auto* animation = GetComponent<Engine::FrameAnimator>();
    if (!animation)
        return;
    const std::string state = animation->currentState();
    const float length = animation->StateLength(state);
    if (length <= 0.0f)
        return;
    animation->Play(state, Engine::Random::Range(0.0f, length) / length);
}
