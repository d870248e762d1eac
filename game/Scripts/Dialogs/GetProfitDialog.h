#pragma once
// Offers the hall's profit: take it, or, once the hall tutorial is over, twice as much for a rewarded video. The
// number shows "+" and the integer part of the profit; the doubling animates it to twice over 3 s and turns the
// get button into the doubled payment.
#include <functional>

#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/Delegate.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"
#include "Scripts/Dialogs/CloseableDialog.h"
#include "Scripts/Dialogs/VideoPlace.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Button;
class RectTransform;
class Text;
} // namespace Ui
} // namespace Engine

namespace Dialogs
{
class GetProfitDialog : public CloseableDialog
{
public:
    using MessengerKeys = CodeBase::ApplicationLibrary::Common::MessengerKeys;

    // Template data.
    Engine::Ref<Engine::Ui::Text> _potentialProfitText;
    Engine::Ref<Engine::Ui::RectTransform> _potentialRrofitLayout;
    Engine::Ref<Engine::Ui::Button> _getProfitButton;
    Engine::Ref<Engine::Ui::Button> _getX2ProfitButton;
    Engine::Ref<Engine::GameObject> _notifier;
    MessengerKeys _openedEvent = MessengerKeys::NONE;
    MessengerKeys _onClosedEvent = MessengerKeys::NONE;

    GetProfitDialog& Inflate(double potentialProfit, std::function<void()> getProfit, std::function<void()> getX2Profit,
                             VideoPlace adVideoPlace, bool hideOnClick, bool hideOnMisClick);
    /// Broadcast 0.15 s later with the get button's object.
    GetProfitDialog& SetOnOpenedEvent(MessengerKeys key);
    /// Broadcast when the dialog is destroyed; nothing sets it.
    GetProfitDialog& SetOnClosedEvent(MessengerKeys key);
    void UpdateProfitAnimated(double startProfit, double endProfit, float duration, bool soundActive);
    /// Between the two values, doubled once the video doubled the profit; nothing calls it.
    void ResetProfit(double source, double end, float duration);
    /// From source to twice it, with sound; nothing calls it.
    void SetAnimatedX2Profit(double source, float duration);
    void SetNotifierActive(bool active);

    bool x2Used() const { return _x2Used; }
    /// The number as last written.
    double shownProfit() const { return _shownProfit; }

protected:
    void OnDestroy() override;

private:
    void ShowProfit(double value);
    void OnX2Click();
    void HideFromGetButton() { Hide(); }
    void OnVideoRewarded();
    void RebuildLayout();

    bool _x2Used = false;
    Engine::Tween _profitTween;
    double _potentialProfit = 0.0;
    double _shownProfit = 0.0;
    VideoPlace _adVideoPlace = VideoPlace::none;
    Engine::Delegate<void()> _getProfit;
    Engine::Delegate<void()> _getX2Profit;
    Engine::Delegate<void()> _hide;
    Engine::Delegate<void()> _x2Click;
};
} // namespace Dialogs
