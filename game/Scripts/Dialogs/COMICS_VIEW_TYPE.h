#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// How each sheet of a comic appears: fades in, rises into place, or rises while fading in.
#define NH_COMICS_VIEW_TYPE(X) X(SIMPLE, 0) X(MOVABLE, 1) X(MOVABLE_UNFADE, 2)
NH_ENUM(COMICS_VIEW_TYPE, int32_t, NH_COMICS_VIEW_TYPE)
