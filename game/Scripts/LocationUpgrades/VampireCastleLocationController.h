#pragma once
// The dressing of the vampire castle: the chandelier and the window light that answer bought decorations. Until
// the dressing exists it does nothing.
#include "Engine/Behaviour.h"

class VampireCastleLocationController : public Engine::Behaviour
{
public:
    void Initialize() {}
};
