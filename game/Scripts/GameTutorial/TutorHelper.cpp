#include "Scripts/GameTutorial/TutorHelper.h"
#include "Scripts/Core/GameState.h"

GameTutorial::TutorHelper::State& GameTutorial::TutorHelper::Own() { return Core::State().tutorHelper; }
