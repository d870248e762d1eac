#include "Scripts/Core/Cheats/Cheats.h"
#include "Scripts/Core/GameState.h"

Core::Cheats::Cheats::State& Core::Cheats::Cheats::Own() { return Core::State().cheats; }
