/*
 * Answers a tracking request on the spot, or passes a platform status to the callback the game
 * session holds.
 */
#include "UserConsentManager/ATTDialog.h"

#include "Scripts/Core/GameState.h"

namespace UserConsentManager
{
void ATTDialog::CallATTrackingDialog(const Callback& onComplete)
{
    if (onComplete)
        onComplete(ATTManagerAuthorizationStatus::Authorised);
}

void ATTDialog::ATTCompleteCallback(int status)
{
    const auto answer = status >= 0 && status <= 3 ? static_cast<ATTManagerAuthorizationStatus>(status)
                                                   : ATTManagerAuthorizationStatus::Denied;
    // Taken out and cleared before the call, so a request that the callback itself stores is not
    // wiped afterwards.
    Callback pending = std::move(Core::State().att._onATTComplete);
    Core::State().att._onATTComplete = nullptr;
    if (pending)
        pending(answer);
}
} // namespace UserConsentManager
