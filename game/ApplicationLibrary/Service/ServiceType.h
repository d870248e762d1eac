/*
 * Names the kinds of service; a service starts as NONE.
 */
#pragma once
#include <cstdint>

#include "Engine/Enum.h"

#define NH_SERVICE_TYPE(X) X(NONE, 0) X(SERVICE_AUDIO, 1) X(SERVICE_OTHER_MODULES, 2)
NH_ENUM(ServiceType, int32_t, NH_SERVICE_TYPE)
