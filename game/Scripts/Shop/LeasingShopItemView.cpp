/*
 * Runs the money pack as a shop item: UpdateView shows it as claimable or starts its countdown, a
 * click leads to the claim directly or through a video, and the claim ends in UpdateView again.
 * Items with another timer type still play the video and broadcast the click, but get no money and
 * no change of look here.
 */
#include "Scripts/Shop/LeasingShopItemView.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Scripts/Ads/AdsHelper.h"
#include "Scripts/Core/AnalyticEvents.h"
#include "Scripts/Core/Context.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace Shop
{
using ApplicationLibrary::View::TIMER_TYPE;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

void LeasingShopItemView::SetAdArrowActive(bool active)
{
    if (auto* arrow = _adArrow.Get())
        arrow->SetActive(active);
}

// Earlier handlers are dropped first, so repeated UpdateView calls do not pile up and fire several
// times at one countdown's end.
void LeasingShopItemView::SetCountdownFinish(Engine::Delegate<void()> handler)
{
    auto* timer = _timer.Get();
    if (!timer)
        return;
    timer->ResetOnCountdownFinish();
    timer->OnCountdownFinish.Add(std::move(handler));
}

void LeasingShopItemView::UpdateView()
{
    if (_timerType != TIMER_TYPE::DAILY_PACK)
        return;
    bool active = Utils::ResourcesUtils::DailyPackIsAvailable();
    if (active)
        SetPriceView(std::string(FreeTerm));
    else if (auto* timer = _timer.Get())
    {
        // The handler is set before the start because StartCountdown may finish at once when the
        // wait is already over.
        SetCountdownFinish({this, &LeasingShopItemView::OnWaitOver});
        timer->StartCountdown(Utils::ResourcesUtils::DailyPackExecutionTimeTicks(),
                              Utils::ResourcesUtils::DailyPackCooldownTicks, false);
        // The start may have ended a countdown that was already over.
        active = Utils::ResourcesUtils::DailyPackIsAvailable();
    }
    SetTryPurchaseButtonActive(active);
    SetAdArrowActive(active);
}

void LeasingShopItemView::OnWaitOver()
{
    SetPriceView(std::string(FreeTerm));
    SetTryPurchaseButtonActive(true);
    SetAdArrowActive(true);
}

void LeasingShopItemView::OnTryPurchaseClick()
{
    // Until this tutorial step is completed the claim is immediate and needs no video.
    if (!GameTutorial::TutorialController::IsStepCompleted(GameTutorial::TutorialStepName::LEASING_IN_PREMSHOP_PART_2))
        OnVideoPlayed();
    else if (AdsHelper* ads = AdsHelper::Current())
    {
        // The view may be gone by the time the video ends, so the callback asks the reference
        // again and does nothing when it is empty.
        Engine::Ref<LeasingShopItemView> self(this);
        ads->PlayVideo(
            [self] {
                if (auto* view = self.Get())
                    view->OnVideoPlayed();
            },
            VideoPlace::shop_item);
    }
    Messenger::Broadcast(MessengerKeys::ON_PURCHASE_CLICK);
}

void LeasingShopItemView::OnVideoPlayed()
{
    if (_timerType == TIMER_TYPE::DAILY_PACK)
    {
        Utils::ResourcesUtils::AddMoney(Utils::ResourcesUtils::DailyPackMoney, AnalyticParams::claim, "daily_pack",
                                        true, true, false);
        Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_MONEY);
        Utils::ResourcesUtils::ExecuteMoneyDailyPack();
    }
    // Comes last so that the look is drawn from the pack's state after the claim.
    UpdateView();
}
} // namespace Shop
