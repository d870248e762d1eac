#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// The three kinds of equipment the spirit wears at once.
#define NH_EQUIPMENT_TYPE(X) X(NONE, 0) X(STAFF, 1) X(NECKLACE, 2) X(CATCHER, 3)
NH_ENUM(EQUIPMENT_TYPE, int32_t, NH_EQUIPMENT_TYPE)
