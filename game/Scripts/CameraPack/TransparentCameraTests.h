#pragma once
// A marker component of the map camera's test scenes; it does nothing.
#include "Engine/Behaviour.h"

class TransparentCameraTests : public Engine::Behaviour
{
};
