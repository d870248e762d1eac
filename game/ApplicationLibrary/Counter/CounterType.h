#pragma once
// The currencies of the older counter family.
#include <cstdint>

#include "Engine/Enum.h"

namespace CodeBase::ApplicationLibrary::Counter
{
// clang-format off
#define NH_LIBRARY_COUNTER_TYPE(X) \
    X(NONE, 0) \
    X(MONEY, 1) \
    X(TICKETS, 2) \
    X(RUBBIES, 3) \
    X(TAP, 4)
// clang-format on
NH_ENUM(CounterType, int32_t, NH_LIBRARY_COUNTER_TYPE)
} // namespace CodeBase::ApplicationLibrary::Counter
