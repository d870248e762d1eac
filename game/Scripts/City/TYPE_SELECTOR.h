#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// Kinds of the former house HP selector.
#define NH_TYPE_SELECTOR(X) X(SIMPLE, 0) X(SKILL_DMG_ANIMATION, 1)
NH_ENUM(TYPE_SELECTOR, int32_t, NH_TYPE_SELECTOR)
