#pragma once
// Times the equipment rented for a rewarded video.
#include "Engine/Behaviour.h"

class AdsTimerController : public Engine::Behaviour
{
};
