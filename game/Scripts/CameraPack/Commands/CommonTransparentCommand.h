#pragma once
#include "Scripts/CameraPack/Commands/TransparentCommand.h"
#include "Scripts/CameraPack/TransparentCameraTargetType.h"

namespace CameraPack::Commands
{
/// Moves to a target and zooms at the same time; the move's end is the command's end.
class CommonTransparentCommand : public TransparentCommand
{
public:
    float TargetZoom = 0.0f;
    TransparentCameraTargetType TargetType = TransparentCameraTargetType::NONE;
};
} // namespace CameraPack::Commands
