#pragma once
// Small lookups the attack scene's components share: the global tuning (the class defaults when no context
// runs, as in tests) and effect sounds through the context's sound manager (silent without one).
#include "Scripts/Setups/SoundType.h"

namespace Engine
{
class Transform;
}
namespace Setups
{
struct GlobalConfig;
}

namespace City
{
const Setups::GlobalConfig& GlobalConfigOrDefaults();
void PlaySound(const Engine::Transform& point, SoundType sound, float volume = 1.0f, float pitch = 1.0f,
               float loopDuration = -1.0f);
} // namespace City
