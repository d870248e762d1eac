#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// State of one equipment item; stored as a long, of which only the low byte is read.
#define NH_EQUIPMENT_ITEM_STATE(X) X(LOCKED, 0) X(AVAILABLE, 1) X(EQUIPPED, 2)
NH_ENUM(EquipmentItemState, uint8_t, NH_EQUIPMENT_ITEM_STATE)
