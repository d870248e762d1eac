#pragma once
#include <cstdint>

#include "Engine/Enum.h"

namespace GameUpgradesMap
{
// The side on which a track's info pop-ups open.
#define NH_POPUP_DIALOG_PIVOT(X) X(LEFT, -1) X(UP, 0) X(RIGHT, 1)
NH_ENUM(PopupDialogPivot, int32_t, NH_POPUP_DIALOG_PIVOT)
} // namespace GameUpgradesMap
