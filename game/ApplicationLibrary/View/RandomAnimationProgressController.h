#pragma once
// Starts the frame animation of its object at a random point of its default clip, so copies do not move in step.
#include "Engine/Behaviour.h"

class RandomAnimationProgressController : public Engine::Behaviour
{
protected:
    void OnBegin() override;
};
