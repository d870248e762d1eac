#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// Kinds of the spirit's automatic attack.
#define NH_PLAYER_ATTACK_TYPE(X) X(FIREBALLS, 0) X(INSTANT_MULTIPLE_ATTACK, 1) X(FIREBALLS_CHAIN_LIGHTING, 3)
NH_ENUM(PLAYER_ATTACK_TYPE, int32_t, NH_PLAYER_ATTACK_TYPE)
