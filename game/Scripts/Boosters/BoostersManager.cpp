#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/Core/GameState.h"

BoostersManager::State& BoostersManager::Own() { return Core::State().boosters; }
