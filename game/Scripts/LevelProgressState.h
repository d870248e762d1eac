#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// The state of one node of a level row.
#define NH_LEVEL_PROGRESS_STATE(X) X(active, 0) X(complited, 1) X(uncomplited, 2)
NH_ENUM(LevelProgressState, int32_t, NH_LEVEL_PROGRESS_STATE)
