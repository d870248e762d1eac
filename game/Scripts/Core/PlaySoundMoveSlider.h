#pragma once
// Ticks while a slider is dragged: one scroll sound, then silence for half a second of game time.
#include "Engine/Behaviour.h"

class PlaySoundMoveSlider : public Engine::Behaviour
{
public:
    bool isActivatedSound = false;

    /// Bound to the slider's change event.
    void OnSliderChanging();
};
