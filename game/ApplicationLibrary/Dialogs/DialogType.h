#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// Dialogs that can be opened by address.
#define NH_DIALOG_TYPE(X) X(NONE, 0) X(COUNTRY_INFO_DIALOG, 1) X(TEST_DIALOG, 2) X(PLAYER_CUSTOMIZATION_DIALOG, 3)
NH_ENUM(DialogType, int32_t, NH_DIALOG_TYPE)
