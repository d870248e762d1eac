#pragma once
// Drives the fill of a filled image (the countdown timers' fill display); other image types ignore it.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Image;
}

namespace ApplicationLibrary::Utils
{
class GraphicAdapter : public Engine::Behaviour
{
public:
    /// Editor data; when empty at creation, the image on the object (added when there is none).
    Engine::Ref<Engine::Ui::Image> _image;

    void SetFillAmount(float fillAmount);
    /// Fill 0.
    void SetDefaultFillAmount();
    /// Clockwise unless isReverted.
    void SetClockwise(bool isReverted);
    Engine::Ui::Image* image() const { return _image.Get(); }

protected:
    void OnCreate() override;
};
} // namespace ApplicationLibrary::Utils
