#pragma once
// The phone platform's native bridge; this platform has no such bridge, so it does nothing.
#include "Engine/Behaviour.h"

namespace UserConsentManager
{
class iOSBridge : public Engine::Behaviour
{
};
} // namespace UserConsentManager
