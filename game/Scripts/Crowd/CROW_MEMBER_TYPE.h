#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// The kind of a crowd member: a fleeing inhabitant (BLACK) or a healer (WHITE).
#define NH_CROW_MEMBER_TYPE(X) X(NONE, 0) X(BLACK, 1) X(WHITE, 2)
NH_ENUM(CROW_MEMBER_TYPE, int32_t, NH_CROW_MEMBER_TYPE)
