#pragma once
// A good dream over a house, a kind of fear. Until the attack scene's dreams exist it is a plain fear.
#include "Scripts/Entities/Fear.h"

class FearedDream : public Fear
{
};
