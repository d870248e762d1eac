/*
 * Adds itself to the context's target collection on creation and removes itself on destruction;
 * the flag keeps a repeated creation from adding it twice.
 */
#include "Scripts/CameraPack/TransparentCameraTarget.h"

#include "Scripts/CameraPack/TransparentCameraProvider.h"
#include "Scripts/Core/Context.h"

void TransparentCameraTarget::OnCreate()
{
    if (_registered)
        return;
    Core::Context::TransparentCameraProvider().TargetsCollection.AppendCameraTarget(*this);
    _registered = true;
}

void TransparentCameraTarget::OnDestroy()
{
    if (_registered)
        Core::Context::TransparentCameraProvider().TargetsCollection.RemoveCameraTarget(*this);
}
