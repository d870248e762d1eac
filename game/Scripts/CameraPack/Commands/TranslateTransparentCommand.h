#pragma once
#include "Scripts/CameraPack/Commands/TransparentCommand.h"
#include "Scripts/CameraPack/TransparentCameraTargetType.h"

namespace CameraPack::Commands
{
/// Moves the camera to the registered target of a type.
class TranslateTransparentCommand : public TransparentCommand
{
public:
    TransparentCameraTargetType TargetType = TransparentCameraTargetType::NONE;
};
} // namespace CameraPack::Commands
