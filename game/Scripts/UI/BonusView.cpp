/*
 * Sells one touch or fireball level per click and keeps the button's price, damage and opacity in
 * step with the player's money. AttackTypeBtn selects the balance getters and the level that
 * grows. Price feeds both RefreshViewBtn, which draws, and OnClick, which checks, pays, raises the
 * level and then announces the change. Between OnEnable and OnDisable the view redraws itself on
 * two money messages, so money earned or spent elsewhere also updates it.
 */
#include "Scripts/UI/BonusView.h"

#include <map>
#include <string>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/Format.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Utils/PlayerUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

double BonusView::Price() const
{
    return AttackTypeBtn == ATTACK_TYPE_BTN::TOUCH ? GameBalance::GetUpgradePriceTouch()
                                                   : GameBalance::GetUpgradePriceFireball();
}

void BonusView::RefreshViewBtn()
{
    const double price = Price();
    // A price equal to the money still counts as affordable: at 100 money, a price of 100 gives
    // alpha 1 and a price of 101 gives 0.3. Only the look changes; the button still takes clicks,
    // so OnClick repeats the test.
    if (auto* image = _spriteRenderer.Get())
        image->SetColor({1.0f, 1.0f, 1.0f, price <= Utils::ResourcesUtils::GetMoney() ? 1.0f : 0.3f});
    if (auto* text = _costText.Get())
        text->SetText(Engine::Format::ToString(price));
    if (auto* text = _productValueText.Get())
        text->SetText(Engine::Format::ToString(AttackTypeBtn == ATTACK_TYPE_BTN::TOUCH
                                                   ? GameBalance::GetTouchDamage()
                                                   : GameBalance::GetFireballDamage(false)));
}

void BonusView::OnClick()
{
    // Held in a local so that the test and the payment use the same number, whatever Price returns
    // once the level has changed.
    const double price = Price();
    if (price <= Utils::ResourcesUtils::GetMoney())
    {
        Utils::ResourcesUtils::DecreaseMoney(price, true);
        if (AttackTypeBtn == ATTACK_TYPE_BTN::TOUCH)
        {
            Utils::PlayerUtils::IncreaseTouchLVL(1);
            // Sent after the increase, so the reported level is read from the state the purchase
            // left behind.
            AnalyticsHelper::SendEvent(AnalyticEvents::upgrade_purchased,
                                       {{"type", "tap"}, {"level", std::to_string(Utils::PlayerUtils::GetTouchLVL())}});
        }
        else
        {
            Utils::PlayerUtils::IncreaseFireballLVL(1);
            AnalyticsHelper::SendEvent(
                AnalyticEvents::upgrade_purchased,
                {{"type", "fireball"}, {"level", std::to_string(Utils::PlayerUtils::GetFireballLVL())}});
            Messenger::Broadcast(MessengerKeys::MONEY);
            // Full opacity holds only until the next RefreshViewBtn, which dims the image again if
            // the new price is above the remaining money.
            if (auto* image = _spriteRenderer.Get())
                image->SetColor(Engine::Color::white());
        }
        Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_MONEY);
    }
    // Also runs after a refused click, which changes neither money nor level.
    RefreshViewBtn();
}

void BonusView::OnBegin() { RefreshViewBtn(); }

void BonusView::OnEnable()
{
    Messenger::AddListener(MessengerKeys::ON_MONEY_CHANGED,
                           Messenger::BroadcastHandler(this, &BonusView::RefreshViewBtn));
    Messenger::AddListener(MessengerKeys::REFRESH_COUNTER_MONEY,
                           Messenger::BroadcastHandler(this, &BonusView::RefreshViewBtn));
    if (auto* button = _button.Get())
        button->onClick.AddListener(Engine::Delegate<void()>(this, &BonusView::OnClick));
}

void BonusView::OnDisable()
{
    // Each removal builds its handler from the same object and method as the matching AddListener
    // in OnEnable; a listener added there needs its counterpart here.
    Messenger::RemoveListener(MessengerKeys::ON_MONEY_CHANGED,
                              Messenger::BroadcastHandler(this, &BonusView::RefreshViewBtn));
    Messenger::RemoveListener(MessengerKeys::REFRESH_COUNTER_MONEY,
                              Messenger::BroadcastHandler(this, &BonusView::RefreshViewBtn));
    if (auto* button = _button.Get())
        button->onClick.RemoveListener(Engine::Delegate<void()>(this, &BonusView::OnClick));
}
