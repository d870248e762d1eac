#pragma once
#include <cstdint>

#include "Engine/Enum.h"

namespace Assets::Scripts::Entities
{
// Defender of the legacy city record.
#define NH_DEFENDERS(X) X(NONE, 0)
NH_ENUM(DEFENDERS, int32_t, NH_DEFENDERS)
} // namespace Assets::Scripts::Entities
