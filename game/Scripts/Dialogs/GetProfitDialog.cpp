/*
 * Shows a profit and lets the player take it once or doubled. Inflate comes first: it stores the
 * amount and wires the buttons. A click on the x2 button plays a video, and its reward animates
 * the number and swaps the payment listener on the get button. The number on screen passes through
 * ShowProfit, which also records it in _shownProfit, the value the tween reads back. Payment
 * itself is left to the callbacks given to Inflate.
 */
#include "Scripts/Dialogs/GetProfitDialog.h"

#include <cmath>
#include <string>

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/LayoutRebuilder.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Ads/AdsHelper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Dialogs/UiSound.h"
#include "Scripts/GameTutorial/TutorialController.h"

namespace Dialogs
{
using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;

void GetProfitDialog::ShowProfit(double value)
{
    _shownProfit = value;
    // The fraction is cut, not rounded: 12.9 shows as "+12". _shownProfit keeps the full value, so
    // the animation does not move in whole steps.
    if (auto* text = _potentialProfitText.Get())
        text->SetText("+" + std::to_string(static_cast<int64_t>(std::trunc(value))));
    RebuildLayout();
}

void GetProfitDialog::RebuildLayout()
{
    if (auto* layout = _potentialRrofitLayout.Get())
        Engine::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
}

// Call once per dialog, since it adds listeners and removes none. With hideOnClick a click on the
// get button runs the payment first and then hides.
GetProfitDialog& GetProfitDialog::Inflate(double potentialProfit, std::function<void()> getProfit,
                                          std::function<void()> getX2Profit, VideoPlace adVideoPlace, bool hideOnClick,
                                          bool hideOnMisClick)
{
    _potentialProfit = potentialProfit;
    _adVideoPlace = adVideoPlace;
    // 1
    ShowProfit(potentialProfit);
    // 2
    _getProfit = Engine::Delegate<void()>([fn = std::move(getProfit)] {
        // An empty callback is allowed: the delegate is still valid and the click pays nothing.
        // Keeping it in a field lets OnVideoRewarded remove exactly this listener later.
        if (fn)
            fn();
    });
    _getX2Profit = Engine::Delegate<void()>([fn = std::move(getX2Profit)] {
        if (fn)
            fn();
    });
    if (auto* button = _getProfitButton.Get())
        button->onClick.AddListener(_getProfit);
    if (auto* x2 = _getX2ProfitButton.Get())
    {
        // Until this tutorial step is completed the x2 button is hidden, though its listener is
        // attached anyway.
        const bool offered = GameTutorial::TutorialController::IsStepCompleted(
            GameTutorial::TutorialStepName::GET_PROFIT_FROM_HALL_PART_3);
        x2->gameObject().SetActive(offered);
        _x2Click = Engine::Delegate<void()>(this, &GetProfitDialog::OnX2Click);
        x2->onClick.AddListener(_x2Click);
    }
    // 3
    if (hideOnClick)
    {
        _hide = Engine::Delegate<void()>(this, &GetProfitDialog::HideFromGetButton);
        if (auto* button = _getProfitButton.Get())
            button->onClick.AddListener(_hide);
    }
    // 4
    if (!hideOnMisClick)
        DisableHideArea();
    // 5
    RebuildLayout();
    return *this;
}

void GetProfitDialog::OnX2Click()
{
    // Hidden before the video is asked for, so a second click cannot request another one.
    if (auto* x2 = _getX2ProfitButton.Get())
        x2->gameObject().SetActive(false);
    AdsHelper* ads = AdsHelper::Current();
    if (!ads)
        return;
    // The video may end after the dialog is gone, so the callback holds a reference it checks and
    // not a bare this.
    Engine::Ref<GetProfitDialog> self(this);
    ads->PlayVideo(
        [self] {
            if (auto* dialog = self.Get())
                dialog->OnVideoRewarded();
        },
        _adVideoPlace);
}

void GetProfitDialog::OnVideoRewarded()
{
    RebuildLayout();
    // A profit of 100 runs from 100 to 200 in 3 seconds. Only the display changes here; the
    // doubled sum is paid when the get button is clicked.
    UpdateProfitAnimated(_potentialProfit, _potentialProfit * 2.0, 3.0f, true);
    if (auto* button = _getProfitButton.Get())
    {
        // One tap then pays the doubled profit only: hide first, then the doubled payment.
        button->onClick.RemoveListener(_getProfit);
        button->onClick.AddListener(_getX2Profit);
    }
    _x2Used = true;
}

GetProfitDialog& GetProfitDialog::SetOnOpenedEvent(MessengerKeys key)
{
    _openedEvent = key;
    // The key is read from the field when the step fires, so a second call within the 0.15 s
    // changes what is sent. Without a get button the bundle carries an empty reference.
    Schedule("BroadcastOpenedEvent", 0.15f, [this] {
        Bundle bundle;
        Engine::Ref<Engine::GameObject> button;
        if (auto* b = _getProfitButton.Get())
            button = Engine::Ref<Engine::GameObject>(&b->gameObject());
        bundle.Set(BundleKeys::GET_PROFIT_BUTTON_GAMEOBJECT, button);
        Messenger::Broadcast(_openedEvent, std::move(bundle));
    });
    return *this;
}

GetProfitDialog& GetProfitDialog::SetOnClosedEvent(MessengerKeys key)
{
    _onClosedEvent = key;
    return *this;
}

void GetProfitDialog::OnDestroy()
{
    // Stops the number's animation before the closing event goes out; with the key left at NONE
    // nothing is broadcast.
    _profitTween.Kill();
    if (_onClosedEvent != MessengerKeys::NONE)
        Messenger::Broadcast(_onClosedEvent);
}

void GetProfitDialog::UpdateProfitAnimated(double startProfit, double endProfit, float duration, bool soundActive)
{
    // An earlier animation is stopped first, or two tweens would write the same number in turn.
    _profitTween.Kill();
    if (soundActive)
        PlayUiSound(transform(), SoundType::COINS_LOOP_5, 1.0f, 1.0f, 0.5f, 0.0f);
    // Must come before the tween is made: its getter reads _shownProfit, which this sets to the
    // start value.
    ShowProfit(startProfit);
    Engine::Ref<GetProfitDialog> self(this);
    _profitTween = Engine::Tweens::To(
                       [self]() -> double {
                           auto* dialog = self.Get();
                           return dialog ? dialog->_shownProfit : 0.0;
                       },
                       [self](double value) {
                           if (auto* dialog = self.Get())
                               dialog->ShowProfit(value);
                       },
                       endProfit, duration)
                       .SetEase(Engine::Ease::OutQuad);
}

void GetProfitDialog::ResetProfit(double source, double end, float duration)
{
    // After a rewarded video, 10 to 50 is shown as 20 to 100, so the number keeps matching the
    // doubled payment.
    const double factor = _x2Used ? 2.0 : 1.0;
    UpdateProfitAnimated(source * factor, end * factor, duration, false);
}

void GetProfitDialog::SetAnimatedX2Profit(double source, float duration)
{
    UpdateProfitAnimated(source, source * 2.0, duration, true);
}

void GetProfitDialog::SetNotifierActive(bool active)
{
    if (auto* notifier = _notifier.Get())
        notifier->SetActive(active);
}
} // namespace Dialogs
