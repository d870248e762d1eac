#pragma once
#include <cstdint>

#include "Engine/Enum.h"

namespace GameUpgradesMap
{
// State of one upgrades-map upgrade; the stored value is its number.
#define NH_UPGRADE_STATE(X) X(NONE, 0) X(LOCKED, 1) X(NOT_ACQUIRED, 2) X(ACQUIRED, 3)
NH_ENUM(UpgradeState, int32_t, NH_UPGRADE_STATE)
} // namespace GameUpgradesMap
