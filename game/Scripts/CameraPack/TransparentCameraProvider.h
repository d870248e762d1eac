#pragma once
// The map camera's access point, kept by the context for the whole run: the handler of the live camera and the
// collection of camera targets.
#include <memory>

#include "Scripts/CameraPack/Commands/TransparentCommandsSequence.h"
#include "Scripts/CameraPack/TransparentCameraHandler.h"
#include "Scripts/CameraPack/TransparentCameraTargetsCollection.h"

class TransparentCameraProvider
{
public:
    TransparentCameraProvider() = default;

    TransparentCameraHandler CameraHandler;
    TransparentCameraTargetsCollection TargetsCollection;

    /// Hands the sequence to the live camera; dropped when none lives.
    void AppendCommandSequence(std::shared_ptr<CameraPack::Commands::TransparentCommandsSequence> sequence);
    /// Freezes or thaws the live camera's player input; nothing without one.
    void ManualFreezeCamera(bool value);
    void Dispose() {}
};
