#pragma once
// The phone platform's native bridge's listener; this platform has no such bridge, so it does nothing.
#include "Engine/Behaviour.h"

namespace UserConsentManager
{
class iOSBridgeListener : public Engine::Behaviour
{
};
} // namespace UserConsentManager
