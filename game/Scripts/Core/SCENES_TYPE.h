/*
 * Keeps the scene names and their numbers in one X-macro list and hands it to NH_ENUM. The numbers
 * are written out and have gaps, so a scene can be added on a free number, such as 50, without
 * moving the others. Changing an existing number would break its match with the data that already
 * holds it.
 */
#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// Scene identifiers; their numbers appear in scene and configuration data.
#define NH_SCENES_TYPE(X)                                                                                              \
    X(NONE, 0)                                                                                                         \
    X(HOME, 1)                                                                                                         \
    X(HOME_CONSTRUCTOR, 2)                                                                                             \
    X(TUTOR_SCENE, 5)                                                                                                  \
    X(HALL, 10)                                                                                                        \
    X(ASYLUM, 20)                                                                                                      \
    X(FOREST, 30)                                                                                                      \
    X(VAMPIRE, 40)                                                                                                     \
    X(PREM_SHOP, 80)                                                                                                   \
    X(PLAYER_CUSTOMS, 85)                                                                                              \
    X(GLOBAL_MAP, 90)                                                                                                  \
    X(UPGRADES_MAP, 95)                                                                                                \
    X(LOADER, 100)
// Takes the whole list as its last argument, so a new X(name, number) entry needs no edit here.
// The underlying type is int32_t, which bounds the numbers that an entry may use.
NH_ENUM(SCENES_TYPE, int32_t, NH_SCENES_TYPE)
