#pragma once
// Interface sounds of dialogs and widgets: through the running audio controller's sound manager (volume 1 and
// pitch 1 unless given, no loop, no delay); silent when the scene has no audio controller.
#include "Scripts/Setups/SoundType.h"

namespace Engine
{
class Transform;
}

namespace Dialogs
{
void PlayUiSound(const Engine::Transform& point, SoundType sound, float volume = 1.0f);
/// With a loop of loopDuration seconds (-1: none) starting after delay seconds.
void PlayUiSound(const Engine::Transform& point, SoundType sound, float volume, float pitch, float loopDuration,
                 float delay);
} // namespace Dialogs
