#pragma once
// The attack scene's developer panel for the 720 x 1280 portrait screen: a centred 680 px panel with the five
// tap-attack buttons, the tap-area slider, the level selector with its open button and a two-column grid of the
// other commands, 64 px high.
#include "Engine/Scene.h"

namespace Templates
{
Engine::Template DebugDialogTemplate();
} // namespace Templates
