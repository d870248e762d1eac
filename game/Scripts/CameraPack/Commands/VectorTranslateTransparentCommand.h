#pragma once
#include "Engine/Math.h"
#include "Scripts/CameraPack/Commands/TransparentCommand.h"

namespace CameraPack::Commands
{
/// Moves the camera to a point (its z is not used: the camera stays at z -10).
class VectorTranslateTransparentCommand : public TransparentCommand
{
public:
    Engine::Vector3 TargetPosition{};
};
} // namespace CameraPack::Commands
