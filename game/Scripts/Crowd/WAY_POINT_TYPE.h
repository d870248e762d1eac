#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// The direction in which a member walks after a way point.
#define NH_WAY_POINT_TYPE(X) X(NONE, 0) X(FRONT, 1) X(RIGHT, 2) X(LEFT, 3) X(BACK, 4)
NH_ENUM(WAY_POINT_TYPE, int32_t, NH_WAY_POINT_TYPE)
