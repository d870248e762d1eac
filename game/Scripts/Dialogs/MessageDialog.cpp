/*
 * Slides a notice in on enable and out on Exit, with the panel's x taken from three anchors. A
 * caller chains the setters between creating the dialog and its first frame; OnBegin then decides
 * whether the icon stays visible and hooks the buttons. Exit hides the dialog when the slide
 * completes, or at once if there is no panel.
 */
#include "Scripts/Dialogs/MessageDialog.h"

#include "Engine/GameObject.h"

#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"

namespace Dialogs
{
MessageDialog& MessageDialog::SetHeader(const std::string& header)
{
    // The text is kept apart from the Ui element, so header() answers even in a template without
    // one.
    _headerText = header;
    if (auto* text = _header.Get())
        text->SetText(header);
    return *this;
}

MessageDialog& MessageDialog::SetMessage(const std::string& message)
{
    _messageText = message;
    if (auto* text = _message.Get())
        text->SetText(message);
    return *this;
}

MessageDialog& MessageDialog::SetTopIcon(Engine::SpriteRef sprite)
{
    // OnBegin reads this flag and makes the icon transparent if it is still unset.
    _topIconSet = true;
    if (auto* icon = _topIcon.Get())
    {
        icon->SetSprite(sprite.name);
        icon->SetColor(Engine::Color::white());
        icon->SetNativeSize();
    }
    return *this;
}

float MessageDialog::XOf(const Engine::Ref<Engine::Ui::RectTransform>& anchor, float fallback)
{
    // Anchored x: the anchors are the panel's siblings, and they may not be placed yet while the copy is made.
    const auto* rect = anchor.Get();
    return rect ? rect->anchoredPosition().x : fallback;
}

void MessageDialog::OnEnable()
{
    if (auto* shadow = _shadowImage.Get())
        Engine::Tweens::Fade(*shadow, ShadowAlpha, MovingDuration).SetUpdate(Engine::TweenUpdate::Unscaled);
    if (auto* panel = _child.Get())
    {
        Engine::Vector2 start = panel->anchoredPosition();
        // The rest position is read before start.x is overwritten, so its fallback is the place
        // the panel had until now. A panel at 0 with the right anchor at 900 and no centre anchor
        // jumps to 900 and slides back to 0.
        const float restX = XOf(_centerPosition, start.x);
        start.x = XOf(_rightPosition, start.x);
        panel->SetAnchoredPosition(start);
        Engine::Tweens::AnchorPosX(*panel, restX, MovingDuration).SetUpdate(Engine::TweenUpdate::Unscaled);
    }
}

void MessageDialog::OnBegin()
{
    // The opener sets the icon between the copy's creation and its first frame.
    if (auto* icon = _topIcon.Get(); icon && !_topIconSet)
        icon->SetAlpha(0.0f);
    if (auto* button = _closeButton.Get())
        button->onClick.AddListener({this, &MessageDialog::Exit});
    // The flag is read once here, so changing _misclickCloseDialog afterwards has no effect.
    if (auto* area = _misclickArea.Get(); area && _misclickCloseDialog)
        area->onClick.AddListener({this, &MessageDialog::Exit});
}

void MessageDialog::OnDisable()
{
    if (auto* panel = _child.Get())
        Engine::Tweens::Kill(*panel);
}

void MessageDialog::Exit()
{
    // A second tap while the panel slides out would restart the slide and send a second close.
    if (_exiting)
        return;
    _exiting = true;
    if (auto* shadow = _shadowImage.Get())
        Engine::Tweens::Fade(*shadow, 0.0f, MovingDuration).SetUpdate(Engine::TweenUpdate::Unscaled);
    auto* panel = _child.Get();
    if (!panel)
    {
        Hide();
        return;
    }
    Engine::Ref<MessageDialog> self(this);
    // Without a left anchor the target is the current x: the panel stays put, yet the tween still
    // runs and its completion hides the dialog.
    Engine::Tweens::AnchorPosX(*panel, XOf(_leftPosition, panel->anchoredPosition().x), MovingDuration)
        .SetUpdate(Engine::TweenUpdate::Unscaled)
        .OnComplete([self] {
            if (auto* dialog = self.Get())
                dialog->Hide();
        });
}
} // namespace Dialogs
