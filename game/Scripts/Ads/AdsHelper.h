#pragma once
// The game's single access point to advertising.
#include "Engine/Behaviour.h"

class AdsHelper : public Engine::Behaviour
{
public:
    /// Seconds counted since the last interstitial; the game clock adds 1 per tick.
    static inline float interstitialTimer = 0.0f;
};
