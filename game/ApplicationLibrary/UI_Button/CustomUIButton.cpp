/*
 * Tweens scale and group alpha towards absolute targets based on the scale read at creation, so
 * repeated presses do not add up.
 */
#include "ApplicationLibrary/UI_Button/CustomUIButton.h"

#include "Engine/GameObject.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/CanvasGroup.h"

void CustomUIButton::OnCreate()
{
    // Only x is kept, so the rest scale is expected to be uniform; from 0.5 a press aims for 0.46.
    _defaultScale = transform().localScale().x;
    auto* group = GetComponent<Engine::Ui::CanvasGroup>();
    if (!group)
        group = &gameObject().AddComponent<Engine::Ui::CanvasGroup>();
    _targetCanvasGroup = group;
}

void CustomUIButton::OnPointerDown(Engine::PointerEventData&) { TweenTo(_defaultScale * PressedScale, PressedAlpha); }

void CustomUIButton::OnPointerUp(Engine::PointerEventData&) { TweenTo(_defaultScale, 1.0f); }

void CustomUIButton::TweenTo(float scale, float alpha)
{
    Engine::Tweens::Scale(transform(), scale, TweenDuration).SetUpdate(Engine::TweenUpdate::Unscaled);
    // Without a group the button still scales.
    if (auto* group = _targetCanvasGroup.Get())
        Engine::Tweens::Fade(*group, alpha, TweenDuration).SetUpdate(Engine::TweenUpdate::Unscaled);
}
