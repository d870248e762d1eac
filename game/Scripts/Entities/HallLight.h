#pragma once
// A softly flickering light of the hall. The bare light the hall places; its flicker comes with the home base's
// scene dressing.
#include "Engine/Behaviour.h"

class HallLight : public Engine::Behaviour
{
};
