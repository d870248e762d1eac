#pragma once
// What a quick upgrade button raises: the fireball level or the tap (touch) level.
#include <cstdint>

#include "Engine/Enum.h"

#define NH_ATTACK_TYPE_BTN(X) X(FIREBALL, 0) X(TOUCH, 10)
NH_ENUM(ATTACK_TYPE_BTN, int32_t, NH_ATTACK_TYPE_BTN)
