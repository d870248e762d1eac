/*
 * Drives the alpha and fill of a cover image, by direct writes or by tweens that run on after the
 * call. An empty cover reference turns these calls into no-ops. Fill changes make the cover opaque
 * first and take effect only on an image of the Filled type. Destruction ends the cover's tweens
 * through Kill.
 */
#include "ApplicationLibrary/View/CoveredImage.h"

#include "Engine/GameObject.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"

void CoveredImage::OnCreate()
{
    if (auto* cover = _cover.Get())
        cover->SetAlpha(_coverActiveOnAwake ? 1.0f : 0.0f);
    // A rect given through SetRectTransform before creation is kept; only an empty reference is
    // looked up on the object.
    if (!_rectTransform.Get())
        _rectTransform = GetComponent<Engine::Ui::RectTransform>();
}

void CoveredImage::OnDestroy() { Kill(); }

Engine::Ui::RectTransform* CoveredImage::RectTransform() const { return _rectTransform.Get(); }

void CoveredImage::SetRectTransform(Engine::Ui::RectTransform* rect) { _rectTransform = rect; }

void CoveredImage::Opaque()
{
    if (auto* cover = _cover.Get())
        cover->SetAlpha(1.0f);
}

void CoveredImage::SetCoverActive(bool isActive, float switchingDurationSeconds)
{
    auto* cover = _cover.Get();
    if (!cover)
        return;
    const float alpha = isActive ? 1.0f : 0.0f;
    if (switchingDurationSeconds <= 0.0f)
        cover->SetAlpha(alpha);
    else
        Engine::Tweens::Fade(*cover, alpha, switchingDurationSeconds);
}

CoveredImage& CoveredImage::SetFillAmount(float value)
{
    // Comes before the type check, so a cover of another type still turns opaque and only its fill
    // is left alone.
    Opaque();
    if (auto* cover = _cover.Get(); cover && cover->type() == Engine::Ui::ImageType::Filled)
        cover->SetFillAmount(value);
    return *this;
}

Engine::Tween CoveredImage::DoFillAmount(float endValue, float durationSeconds)
{
    Opaque();
    auto* cover = _cover.Get();
    // The caller gets an empty tween when there is no Filled cover to animate.
    if (!cover || cover->type() != Engine::Ui::ImageType::Filled)
        return {};
    return Engine::Tweens::FillAmount(*cover, endValue, durationSeconds);
}

void CoveredImage::ActivateBuster() { DoFillAmount(0.0f, 2.0f); }

void CoveredImage::Blink()
{
    auto* cover = _cover.Get();
    if (!cover)
        return;
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::Tweens::Fade(*cover, 1.0f, 0.1f)).Append(Engine::Tweens::Fade(*cover, 0.0f, 0.1f));
    // Ties the sequence to the cover, the object by which Kill ends tweens. The two appended fades
    // run one after the other, 0.2 s in all.
    sequence.SetTarget(Engine::TweenTarget::Of(*cover));
}

void CoveredImage::Kill()
{
    if (auto* cover = _cover.Get())
        Engine::Tweens::Kill(*cover);
}
