/*
 * Defines the home base's building enum from a single list that pairs each name with its number.
 */
#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// The buildings of the home base; the names appear in asset data and in stored keys.
#define NH_BUILDING_NAME(X)                                                                                            \
    X(Base, 0)                                                                                                         \
    X(BuildingUpdateCharacter, 1)                                                                                      \
    X(BuildingSkillBranches, 2)                                                                                        \
    X(BuildingBoosters, 3)                                                                                             \
    X(BuildingSeasons, 4)                                                                                              \
    X(BuildingHallofFame, 5)
// A new building needs one more row with an unused number. Renaming a row would leave existing
// assets and stored keys holding a name the enum no longer has.
NH_ENUM(BuildingName, int32_t, NH_BUILDING_NAME)
