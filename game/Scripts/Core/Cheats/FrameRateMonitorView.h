#pragma once
// The on-screen frame-rate monitor as a scene object: the overlay shows while the object lives and is enabled.
#include "Engine/Behaviour.h"

namespace Core::Cheats
{
class FrameRateMonitorView : public Engine::Behaviour
{
protected:
    void OnEnable() override;
    void OnDisable() override;
};
} // namespace Core::Cheats
