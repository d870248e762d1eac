#include "ApplicationLibrary/View/FadeImage.h"

#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Image.h"

void FadeImage::OnBegin()
{
    if (auto* image = _image.Get())
        _startColor = image->color();
    _started = true;
    StartFade();
}

void FadeImage::OnEnable()
{
    // The first enable comes before the start has recorded the colour; the start begins that fade.
    if (_started)
        StartFade();
}

void FadeImage::StartFade()
{
    if (auto* image = _image.Get())
        Engine::Tweens::Fade(*image, LowAlpha, _duration)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Yoyo);
}

void FadeImage::OnDisable()
{
    auto* image = _image.Get();
    if (!image)
        return;
    Engine::Tweens::Kill(*image);
    if (_started)
        image->SetColor(_startColor);
}
