#pragma once
// The tracking-permission request. Only a phone that asks its user answers later; here the answer is
// "authorised" at once. Nothing in the game asks yet.
#include <functional>

#include "Engine/Behaviour.h"
#include "UserConsentManager/ATTManagerAuthorizationStatus.h"

namespace UserConsentManager
{
class ATTDialog : public Engine::Behaviour
{
public:
    using Callback = std::function<void(ATTManagerAuthorizationStatus)>;

    /// The pending request's callback, kept by the game session.
    struct State
    {
        Callback _onATTComplete;
    };

    /// Calls onComplete at once with Authorised.
    static void CallATTrackingDialog(const Callback& onComplete);
    /// The platform's answer: 0 to 3 are the statuses of those numbers, anything else Denied. Runs the pending
    /// callback once, when there is one, and forgets it.
    static void ATTCompleteCallback(int status);
};
} // namespace UserConsentManager
