/*
 * Forwards commands and freezes to whichever camera the handler holds at the moment of the call;
 * nothing is queued for a camera set later.
 */
#include "Scripts/CameraPack/TransparentCameraProvider.h"

#include "Scripts/CameraPack/TransparentCamera.h"

void TransparentCameraProvider::AppendCommandSequence(
    std::shared_ptr<CameraPack::Commands::TransparentCommandsSequence> sequence)
{
    if (TransparentCamera* camera = CameraHandler.Camera())
        camera->AppendCommand(std::move(sequence));
}

void TransparentCameraProvider::ManualFreezeCamera(bool value)
{
    if (TransparentCamera* camera = CameraHandler.Camera())
        camera->SetManualFreeze(value);
}
