/*
 * Hands the alpha threshold to the Image beside it once, at begin; without an Image it does
 * nothing.
 */
#include "ApplicationLibrary/View/OpaqueClickButton.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Image.h"

namespace Corvinth::Hexmoor::Library::View
{
void OpaqueClickButton::OnBegin()
{
    if (auto* image = GetComponent<Engine::Ui::Image>())
        image->SetAlphaHitTestMinimumThreshold(_alphaThreshold);
}
} // namespace Corvinth::Hexmoor::Library::View
