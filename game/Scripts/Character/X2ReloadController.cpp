/*
 * Spends and refills a charge kept in the fill amount of an image. A press stops the running
 * refill, takes one share, starts a new refill from what is left and asks for an extra volley. The
 * press that uses up the last share disables the button, and the end of the refill tween enables
 * it again.
 */
#include "Scripts/Character/X2ReloadController.h"

#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Character/PlayerAttackVolleys.h"

void X2ReloadController::SetParts(Engine::Ui::Image* slider, Engine::Ui::Button* button)
{
    _slider = slider;
    _btnClick = button;
}

float X2ReloadController::Fill() const
{
    auto* slider = _slider.Get();
    return slider ? slider->fillAmount() : 0.0f;
}

void X2ReloadController::OnBegin()
{
    // The count has to be set before this point and be non-zero, since the share is worked out
    // once: 8 touches cost 0.125 each.
    oneTapCost = 1.0f / _countTouches;
    if (auto* button = _btnClick.Get(); button && !_subscribed)
    {
        button->onClick.AddListener(Engine::Delegate<void()>(this, &X2ReloadController::Touch));
        _subscribed = true;
    }
    InitializeReload();
}

void X2ReloadController::OnDestroy()
{
    if (auto* button = _btnClick.Get(); button && _subscribed)
        button->onClick.RemoveListener(Engine::Delegate<void()>(this, &X2ReloadController::Touch));
    if (auto* slider = _slider.Get())
        Engine::Tweens::Kill(*slider);
}

void X2ReloadController::InitializeReload()
{
    if (auto* slider = _slider.Get())
        slider->SetFillAmount(1.0f);
}

void X2ReloadController::Touch()
{
    auto* slider = _slider.Get();
    if (!slider)
        return;
    // A refill still running would go on writing the fill and undo the subtraction below.
    Engine::Tweens::Kill(*slider);
    // Tested before subtracting: with a share of 0.125, a fill of 0.2 keeps the button on and
    // leaves 0.075, and the next press switches it off.
    if (slider->fillAmount() <= oneTapCost)
        DeactivateBtn();
    slider->SetFillAmount(slider->fillAmount() - oneTapCost);
    RefreshFilling();
    if (auto* volleys = Character::PlayerAttackVolleys::instance.Get())
        volleys->MultyShoot();
}

void X2ReloadController::RefreshFilling()
{
    auto* slider = _slider.Get();
    if (!slider || Engine::Clock::UtcNowTicks() < _lastTicksActivation)
        return;
    const Engine::Ref<X2ReloadController> self(this);
    // The time shrinks with the missing part, so the speed stays the same: from 0.25 with 8 s for
    // a full gauge it takes 6 s.
    Engine::Tweens::FillAmount(*slider, 1.0f, (1.0f - slider->fillAmount()) * _reloadingTime)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([self] {
            if (auto* controller = self.Get())
                controller->ActivateBtn();
        });
}

void X2ReloadController::ActivateBtn()
{
    if (auto* button = _btnClick.Get())
    {
        button->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        button->SetInteractable(true);
    }
    if (auto* slider = _slider.Get())
        slider->SetColor(Engine::Color::white());
}

void X2ReloadController::DeactivateBtn()
{
    if (auto* button = _btnClick.Get())
    {
        button->transform().SetLocalScale({0.75f, 0.75f, 1.0f});
        button->SetInteractable(false);
    }
    if (auto* slider = _slider.Get())
        slider->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
}
