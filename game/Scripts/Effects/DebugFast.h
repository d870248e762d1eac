#pragma once
// A developer's empty marker component; placed in no scene.
#include "Engine/Behaviour.h"

class DebugFast : public Engine::Behaviour
{
};
