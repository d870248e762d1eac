#pragma once
// The opening scene "FirstScene": a night street with the sleeping man's house, the spirit above it, the hand
// that shows where to tap, the house's strength bar, the opening comic and the loading screen.
#include "Engine/Scene.h"

namespace Scenes
{
void BuildFirstScene(Engine::Scene& scene);
/// The opening comic: three captioned sheets over the whole screen, paged by a full-screen next button.
Engine::Template OpeningComixTemplate();
} // namespace Scenes
