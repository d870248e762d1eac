#include "Scripts/PlayerMainLocation/FogWar.h"

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"

int64_t FogWar::GetCircleLevel() { return Core::State().data.GetLong(CircleLevelKey); }
