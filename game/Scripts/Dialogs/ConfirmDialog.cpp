/*
 * Runs a confirmation panel from its first enable to the player's answer. The scale is remembered
 * once at creation, and each enable grows the panel back to it and wires the buttons, which each
 * disable unwires. Initialize supplies the texts and the action that the OK handler later runs.
 */
#include "Scripts/Dialogs/ConfirmDialog.h"

#include "Engine/Ease.h"
#include "Engine/GameObject.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Dialogs/UiSound.h"

namespace Dialogs
{
void ConfirmDialog::OnCreate()
{
    Dialog::OnCreate();
    // Has to be read before OnEnable sets the scale to zero, or the panel would grow from zero to
    // zero.
    _defaultScale = transform().localScale();
}

void ConfirmDialog::OnEnable()
{
    if (auto* shadow = _shadowImage.Get())
        Engine::Tweens::Fade(*shadow, ShadowAlpha, _duration).SetUpdate(Engine::TweenUpdate::Unscaled);
    // Starting from zero on each enable makes a reopened dialog grow again.
    transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    Engine::Tweens::Scale(transform(), _defaultScale, _duration)
        .SetEase(Engine::Ease::OutCirc)
        .SetUpdate(Engine::TweenUpdate::Unscaled);
    if (auto* ok = _okButton.Get())
        ok->onClick.AddListener({this, &ConfirmDialog::OnOkButtonClick});
    if (auto* area = _missclickArea.Get())
        area->onClick.AddListener({this, &ConfirmDialog::OnCloseClick});
    if (auto* close = _closeButton.Get())
        close->onClick.AddListener({this, &ConfirmDialog::OnCloseClick});
}

void ConfirmDialog::OnDisable()
{
    if (auto* ok = _okButton.Get())
        ok->onClick.RemoveListener({this, &ConfirmDialog::OnOkButtonClick});
    if (auto* area = _missclickArea.Get())
        area->onClick.RemoveListener({this, &ConfirmDialog::OnCloseClick});
    if (auto* close = _closeButton.Get())
        close->onClick.RemoveListener({this, &ConfirmDialog::OnCloseClick});
}

void ConfirmDialog::Initialize(std::function<void()> onClickOkButton, const std::string& header,
                               const std::string& message, const std::string& okButtonText)
{
    _onClick = std::move(onClickOkButton);
    if (auto* text = _header.Get())
        text->SetText(header);
    if (auto* text = _message.Get())
        text->SetText(message);
    if (auto* text = _okButtonText.Get())
        text->SetText(okButtonText);
}

void ConfirmDialog::OnOkButtonClick()
{
    // Switched off before the action runs, so a second tap cannot run it twice.
    if (auto* ok = _okButton.Get())
        ok->SetInteractable(false);
    // Calling an empty std::function would throw, so a dialog without an action does nothing more
    // here.
    if (_onClick)
        _onClick();
}

void ConfirmDialog::OnCloseClick()
{
    PlayUiSound(transform(), SoundType::TAP_SIMPLE);
    Hide();
}
} // namespace Dialogs
