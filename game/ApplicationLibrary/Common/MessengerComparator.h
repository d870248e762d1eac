#pragma once
// Orders bus keys by their number, for the bus's handler maps.
#include <cstdint>

#include "ApplicationLibrary/Common/MessengerKeys.h"

namespace CodeBase::ApplicationLibrary::Common
{
class MessengerComparator
{
public:
    /// 0 when the numbers are equal, 1 when x's number is greater, -1 otherwise.
    static constexpr int Compare(MessengerKeys x, MessengerKeys y)
    {
        const auto a = static_cast<int32_t>(x);
        const auto b = static_cast<int32_t>(y);
        return a == b ? 0 : (a > b ? 1 : -1);
    }

    /// Strict ordering for ordered containers.
    constexpr bool operator()(MessengerKeys x, MessengerKeys y) const { return Compare(x, y) < 0; }
};
} // namespace CodeBase::ApplicationLibrary::Common
