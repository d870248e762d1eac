#pragma once
#include "Scripts/CameraPack/Commands/TransparentCommand.h"

namespace CameraPack::Commands
{
/// Tweens the orthographic size.
class ZoomTransparentCommand : public TransparentCommand
{
public:
    float TargetZoom = 0.0f;
};
} // namespace CameraPack::Commands
