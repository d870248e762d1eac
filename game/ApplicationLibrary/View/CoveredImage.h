#pragma once
// An image with a cover drawn over it: the cover's alpha says whether a cooldown shows, its fill how much of it
// is left.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"

namespace Engine::Ui
{
class Image;
class RectTransform;
} // namespace Engine::Ui

class CoveredImage : public Engine::Behaviour
{
public:
    /// Editor data.
    Engine::Ref<Engine::Ui::Image> _cover;
    bool _coverActiveOnAwake = true;

    Engine::Ui::RectTransform* RectTransform() const;
    void SetRectTransform(Engine::Ui::RectTransform* rect);

    /// Cover alpha 1 or 0: at once for a duration of 0 or less, else faded over it.
    void SetCoverActive(bool isActive, float switchingDurationSeconds);
    /// Cover opaque at once, fill := value.
    CoveredImage& SetFillAmount(float value);
    /// Cover opaque at once; a tween of its fill.
    Engine::Tween DoFillAmount(float endValue, float durationSeconds);
    /// Cover opaque at once, fill to 0 over 2 s.
    void ActivateBuster();
    /// Fades the cover in and out over 0.1 s each.
    void Blink();
    /// Ends every tween on the cover without completing it.
    void Kill();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Opaque();

    Engine::Ref<Engine::Ui::RectTransform> _rectTransform;
};
