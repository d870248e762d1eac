#pragma once
// The tutorial's pointer templates (hand, arrow, blackout, helper text) and its four story dialogs.
#include "Engine/Scene.h"

namespace Templates
{
Engine::Template TutorHandTemplate();
Engine::Template TutorArrowTemplate();
Engine::Template TutorBlackoutTemplate();
Engine::Template TutorHelperTemplate();

Engine::Template DialogTutorSunriseTemplate();
Engine::Template DialogTutorTowerTemplate();
Engine::Template DialogTutorHumanTemplate();
Engine::Template DialogTutorShamanTemplate();
} // namespace Templates
