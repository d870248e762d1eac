#pragma once
// A scripted camera command: how long it takes, when it begins, its ease and what runs when it is done.
#include <functional>

#include "Engine/Ease.h"

namespace CameraPack::Commands
{
class TransparentCommand
{
public:
    virtual ~TransparentCommand() = default;
    std::function<void()> CompleteCallback;
    /// Seconds.
    float Duration = 0.0f;
    /// Seconds before it starts.
    float Delay = 0.0f;
    Engine::Ease Ease = Engine::Ease::Linear;
};
} // namespace CameraPack::Commands
