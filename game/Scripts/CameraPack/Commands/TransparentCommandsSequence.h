#pragma once
// Commands the map camera runs one after another, and what runs after the last.
#include <functional>
#include <memory>
#include <vector>

#include "Scripts/CameraPack/Commands/TransparentCommand.h"

namespace CameraPack::Commands
{
class TransparentCommandsSequence
{
public:
    std::vector<std::shared_ptr<TransparentCommand>> Commands;
    std::function<void()> CompleteCallback;
};
} // namespace CameraPack::Commands
