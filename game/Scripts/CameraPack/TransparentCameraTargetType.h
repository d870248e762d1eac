#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// The named points the map camera can be sent to.
// clang-format off
#define NH_TRANSPARENT_CAMERA_TARGET_TYPE(X) \
    X(NONE, 0) \
    X(TEST_1, 1) \
    X(TEST_2, 2) \
    X(TEST_3, 3) \
    X(Base, 4) \
    X(BuildingUpdateCharacter, 5) \
    X(BuildingSkillBranches, 6) \
    X(BuildingBoosters, 7) \
    X(BuildingSeasons, 8) \
    X(BuildingHallofFame, 9) \
    X(GlobalMapPlayerKingdom, 15)
// clang-format on
NH_ENUM(TransparentCameraTargetType, int32_t, NH_TRANSPARENT_CAMERA_TARGET_TYPE)
