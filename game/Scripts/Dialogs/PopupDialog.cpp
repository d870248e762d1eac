/*
 * Drives a small pop-up that its owner sets up through chained calls, each handing back the same
 * pop-up. A pointer press on the bus or a press on the confirm button goes through
 * MinimizeThenHide, which waits for the shrink tween and then calls Hide; the close button calls
 * Hide at once, with no shrink. OnEnable and OnDisable pair up the bus and close button listeners,
 * and the two press handlers drop the bus listener early.
 */
#include "Scripts/Dialogs/PopupDialog.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Dialogs/UiSound.h"

namespace Dialogs
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

void PopupDialog::OnCreate()
{
    // Starts at the small scale that ShowAnimated grows from. The confirm button stays hidden
    // until AddConfirmButton is called, which therefore has to come after this.
    transform().SetLocalScale(SourceScale);
    if (auto* confirm = _confirmButton.Get())
        confirm->gameObject().SetActive(false);
}

void PopupDialog::OnEnable()
{
    if (auto* close = _closeButton.Get())
        close->onClick.AddListener({this, &PopupDialog::Hide});
    Messenger::AddListener(MessengerKeys::ON_POINTER_DOWN,
                           Messenger::BroadcastHandler(this, &PopupDialog::OnMissClick));
}

void PopupDialog::OnDisable()
{
    if (auto* close = _closeButton.Get())
        close->onClick.RemoveListener({this, &PopupDialog::Hide});
    Messenger::RemoveListener(MessengerKeys::ON_POINTER_DOWN,
                              Messenger::BroadcastHandler(this, &PopupDialog::OnMissClick));
    if (auto* confirm = _confirmButton.Get())
        confirm->onClick.RemoveListener({this, &PopupDialog::OnConfirmClick});
}

PopupDialog& PopupDialog::Inflate(const std::string& header, const std::string& description, const std::string& formula)
{
    if (auto* text = _header.Get())
        text->SetText(header);
    if (auto* text = _description.Get())
        text->SetText(description);
    if (auto* text = _formula.Get())
        text->SetText(formula);
    return *this;
}

PopupDialog& PopupDialog::AddHeaderIcon(Engine::SpriteRef sprite)
{
    if (auto* icon = _headerIcon.Get())
        icon->SetSprite(sprite.name);
    return *this;
}

PopupDialog& PopupDialog::AddConfirmButton(const std::string& buttonText, std::function<void()> onButtonClick,
                                           Engine::SpriteRef icon)
{
    if (auto* confirm = _confirmButton.Get())
    {
        confirm->gameObject().SetActive(true);
        // Removing first keeps a single listener when this is called twice, so one press runs the
        // action once; the later call's action replaces the earlier one.
        confirm->onClick.RemoveListener({this, &PopupDialog::OnConfirmClick});
        confirm->onClick.AddListener({this, &PopupDialog::OnConfirmClick});
    }
    if (auto* text = _confirmButtonText.Get())
        text->SetText(buttonText);
    if (auto* image = _confirmButtonIcon.Get())
        image->SetSprite(icon.name);
    _onConfirmButtonClick = std::move(onButtonClick);
    return *this;
}

PopupDialog& PopupDialog::AddOnHiddenListener(std::function<void()> listener)
{
    onHidden.Add(std::move(listener));
    return *this;
}

PopupDialog& PopupDialog::RotateBackground(Engine::Vector3 eulerAngles)
{
    // The angle is added to the current one, so two calls with z = 90 turn the background by 180
    // degrees.
    if (auto* background = _background.Get())
        background->SetLocalRotationZ(background->localRotationZ() + eulerAngles.z);
    return *this;
}

Engine::Tween PopupDialog::ShowAnimated()
{
    return Engine::Tweens::Scale(transform(), {1.0f, 1.0f, 1.0f}, ShowAnimationDuration)
        .SetUpdate(Engine::TweenUpdate::Unscaled);
}

Engine::Tween PopupDialog::Minimize()
{
    return Engine::Tweens::Scale(transform(), SourceScale, ShowAnimationDuration)
        .SetUpdate(Engine::TweenUpdate::Unscaled);
}

void PopupDialog::MinimizeThenHide()
{
    // The close button can destroy the pop-up during the 0.25 s shrink, so the callback holds a
    // Ref and checks it instead of keeping a bare this.
    Engine::Ref<PopupDialog> self(this);
    Minimize().OnComplete([self] {
        if (auto* popup = self.Get())
            popup->Hide();
    });
}

void PopupDialog::OnConfirmClick()
{
    // Unsubscribed before the action runs, so that a press broadcast from here on can't start a
    // second shrink through OnMissClick.
    Messenger::RemoveListener(MessengerKeys::ON_POINTER_DOWN,
                              Messenger::BroadcastHandler(this, &PopupDialog::OnMissClick));
    // Calling an empty std::function throws, hence the check.
    if (_onConfirmButtonClick)
        _onConfirmButtonClick();
    PlayUiSound(transform(), SoundType::TAP_UPGRADE, 0.8f);
    MinimizeThenHide();
}

void PopupDialog::OnMissClick()
{
    Messenger::RemoveListener(MessengerKeys::ON_POINTER_DOWN,
                              Messenger::BroadcastHandler(this, &PopupDialog::OnMissClick));
    MinimizeThenHide();
}

void PopupDialog::Hide()
{
    PlayUiSound(transform(), SoundType::TAP_SIMPLE);
    // Listeners run before Destroy, while the pop-up can still be used.
    onHidden();
    Engine::Destroy(&gameObject());
}
} // namespace Dialogs
