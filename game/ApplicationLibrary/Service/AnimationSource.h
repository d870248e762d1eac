#pragma once
// Flies reward icons into their counters.
#include "Engine/Behaviour.h"

class AnimationSource : public Engine::Behaviour
{
};
