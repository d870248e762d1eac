#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// Header icons of message dialogs.
#define NH_DIALOG_TOP_ICON(X) X(NONE, 0) X(LOCK, 1)
NH_ENUM(DialogTopIcon, int32_t, NH_DIALOG_TOP_ICON)
