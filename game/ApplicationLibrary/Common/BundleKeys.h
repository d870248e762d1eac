#pragma once
// Keys of the values a bus message carries. Scene data holds these numbers too, so none of them may change.
// The keys from 20 to 66 carry the scene objects the tutorial points at.
#include <cstdint>

#include "Engine/Enum.h"

// clang-format off
#define NH_BUNDLE_KEYS_LIST(X) \
    X(NONE, 0) \
    X(CHANGE_VALUE, 1) \
    X(NEED_ANIMATE, 2) \
    X(UPDATED_VALUE, 3) \
    X(PURCHASED_UPGRADE, 4) \
    X(HOUSE_TYPE, 5) \
    X(GAME_OBJECT, 10) \
    X(TRANSFORM, 11) \
    X(COUNT_INT, 13) \
    X(PLAYER_CUSTOMS_TOGGLE_GAMEOBJECT, 20) \
    X(UPGRADE_BUTTON_GAMEOBJECT, 21) \
    X(GOOD_DREAM_GAMEOBJECT, 22) \
    X(NECKLACE_SLOT_GAMEOBJECT, 23) \
    X(EQUIP_BUTTON_GAMEOBJECT, 24) \
    X(PREM_SHOP_BUTTON_GAMEOBJECT, 25) \
    X(PURCHASE_BUTTON_GAMEOBJECT, 26) \
    X(SET_PARENT_POINTER, 27) \
    X(UPGRADES_MAP_TOGGLE_GAMEOBJECT, 28) \
    X(UPGRADE_VIEW_GAMEOBJECT, 29) \
    X(SKILL_UI_VIEW_GAMEOBJECT, 30) \
    X(PRISON_TOGGLE_GAMEOBJECT, 31) \
    X(SHOW_DIALOG_BUTTON_GAMEOBJECT, 32) \
    X(GET_PROFIT_BUTTON_GAMEOBJECT, 33) \
    X(ROADMAP_TOGGLE_GAMEOBJECT, 34) \
    X(BOOSTER_VIEW_GAMEOBJECT, 35) \
    X(CINEMA_BUTTON_GAMEOBJECT, 36) \
    X(TASKS_TOGGLE_GAMEOBJECT, 37) \
    X(TASK_BOARD_BUTTON_GAMEOBJECT, 38) \
    X(PLAYER_BASE_GENERATOR_BUILD_PLACE, 50) \
    X(PLAYER_BASE_BUILDING_DIALOG_BUY_BUTTON, 55) \
    X(GLOBAL_MAP_SWITCH_SCENE_BUTTON, 60) \
    X(KINGDOMS_CITY, 65) \
    X(PASSIVE_INCOME_BUTTON, 66) \
    X(DEFAULT_KEY, 100)
// clang-format on

namespace CodeBase::ApplicationLibrary::Common
{
NH_ENUM(BundleKeys, int32_t, NH_BUNDLE_KEYS_LIST)

static_assert(::Engine::EnumEntries<BundleKeys>().size() == 34);
} // namespace CodeBase::ApplicationLibrary::Common
