#pragma once
// Kinds of the spirit's fireball.
#include <cstdint>

#include "Engine/Enum.h"

#define NH_FIREBALL_TYPE(X) X(NONE, 0) X(BASIC, 1) X(GOLDEN, 2) X(SILVER, 3)
NH_ENUM(FireballType, int32_t, NH_FIREBALL_TYPE)
