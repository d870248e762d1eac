#include "UserConsentManager/UserConsentManager.h"

#include "Engine/Log.h"

namespace UserConsentManager
{
void UserConsentManager::ShowGdprWithoutConsent() { Engine::Log::Info("[UserConsentManager] ShowGdprWithoutConsent"); }
} // namespace UserConsentManager
