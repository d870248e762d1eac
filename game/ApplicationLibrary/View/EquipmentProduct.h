#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// What an equipment item improves.
#define NH_EQUIPMENT_PRODUCT(X) X(NONE, 0) X(DAMAGE, 1) X(SPEED, 2) X(EXPERIENCE, 3)
NH_ENUM(EquipmentProduct, uint8_t, NH_EQUIPMENT_PRODUCT)
