#pragma once
// The player's stored answer to the consent question: the long "GdprUtils.GDPR_ACCEPTED" of the data store,
// 1 accepted, 0 denied, never stored read as 0. (The settings' consent switch is a separate value.)
#include <string_view>

namespace Core::GDPR
{
class GdprUtils
{
public:
    static constexpr std::string_view GDPR_ACCEPT_PREFIX = "GdprUtils.GDPR_ACCEPTED";

    /// Stores 1; outside a game session (no data store) nothing is stored and a warning is logged.
    static void AcceptGdpr();
    /// Stores 0; outside a game session as AcceptGdpr.
    static void DenyGdpr();
    /// False outside a game session; otherwise whether the stored value is above 0.
    static bool IsGdprAccepted();
};
} // namespace Core::GDPR
