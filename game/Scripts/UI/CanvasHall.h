#pragma once
// The hall's scene canvas. The bare canvas the hall needs; its home button comes with the canvases of the
// meta scenes.
#include "Engine/Behaviour.h"

class CanvasHall : public Engine::Behaviour
{
};
