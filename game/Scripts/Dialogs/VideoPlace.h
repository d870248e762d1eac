#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// Where a rewarded video was offered (sent with the ad's analytics).
#define NH_VIDEO_PLACE(X) X(NONE, 0) X(HALL_PROFIT, 1) X(LEVEL_COMPLETE, 2) X(CINEMA, 3) X(EQUIPMENT_RENT, 4)
NH_ENUM(VideoPlace, int32_t, NH_VIDEO_PLACE)
