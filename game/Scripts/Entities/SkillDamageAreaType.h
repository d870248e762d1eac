/*
 * Defines the sizes of a skill's damage area from one list.
 */
#pragma once
#include <cstdint>

#include "Engine/Enum.h"

#define NH_SKILL_DAMAGE_AREA_TYPE(X) X(NONE, 0) X(SMALL, 1) X(MIDDLE, 2) X(LARGE, 3)
NH_ENUM(SkillDamageAreaType, int32_t, NH_SKILL_DAMAGE_AREA_TYPE)
