#pragma once
#include <memory>

#include "Scripts/CameraPack/Commands/TransparentCommandsSequence.h"

/// A camera that runs command sequences.
class ITransparentCamera
{
public:
    virtual ~ITransparentCamera() = default;
    /// Queues a sequence; one that already waits is not queued again.
    virtual void AppendCommand(std::shared_ptr<CameraPack::Commands::TransparentCommandsSequence> sequence) = 0;
};
