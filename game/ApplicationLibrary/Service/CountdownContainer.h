#pragma once
// Keeps the running countdowns of the game on the context's object.
#include "Engine/Behaviour.h"

class CountdownContainer : public Engine::Behaviour
{
};
