#pragma once
// The settings dialog for the 720 x 1280 portrait screen: a centred 620 px panel of rows 80 px high or more
// (language, sound, personal ads, privacy, last save, the studio's pages, support mail, map and restart).
#include "Engine/Scene.h"

namespace Templates
{
Engine::Template SettingsDialogTemplate();
} // namespace Templates
