#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// Themes of the seasons (and the dream location each one unlocks).
#define NH_SEASON_TYPE(X) X(NONE, 0) X(ASYLUM, 1) X(FOREST, 2) X(VAMPIRE, 3)
NH_ENUM(SEASON_TYPE, int32_t, NH_SEASON_TYPE)
