/*
 * Passes fill settings on to one image that is settled at creation; while there is no image the
 * setters do nothing.
 */
#include "ApplicationLibrary/Utils/GraphicAdapter.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Image.h"

namespace ApplicationLibrary::Utils
{
void GraphicAdapter::OnCreate()
{
    // An image assigned beforehand wins, so none is looked up or added.
    if (_image.Get())
        return;
    auto* image = GetComponent<Engine::Ui::Image>();
    if (!image)
        image = &gameObject().AddComponent<Engine::Ui::Image>();
    _image = image;
}

void GraphicAdapter::SetFillAmount(float fillAmount)
{
    auto* image = _image.Get();
    if (image && image->type() == Engine::Ui::ImageType::Filled)
        image->SetFillAmount(fillAmount);
}

void GraphicAdapter::SetDefaultFillAmount() { SetFillAmount(0.0f); }

void GraphicAdapter::SetClockwise(bool isReverted)
{
    // Unlike the fill amount, the direction is passed on whatever the image type.
    if (auto* image = _image.Get())
        image->SetFillClockwise(!isReverted);
}
} // namespace ApplicationLibrary::Utils
