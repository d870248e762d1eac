#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// The active skills (FOG, SPOOKY_PARTY, HAND) and the dream-location skills; the numbers are key suffixes.
#define NH_SKILLS(X) X(FOREST, 5) X(VAMPIRISM, 10) X(MENTAL, 15) X(FOG, 101) X(SPOOKY_PARTY, 201) X(HAND, 301)
NH_ENUM(SKILLS, int32_t, NH_SKILLS)
