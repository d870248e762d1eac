/*
 * Takes a shop item through a repeating cycle: FREE is claimed by a click and becomes REWARDED, a
 * watched video pays a second bonus and makes it UNAVAILABLE, and the countdown's end opens the
 * next round. The state is stored per timer type, while the time of the last claim is kept by
 * ResourcesUtils for the daily pack and by BoostersManager for the boosters bundle. Initialize
 * rebuilds state, look and countdown from both. Each transition pays first, saves the new state,
 * then restarts the countdown and redraws.
 */
#include "Scripts/Shop/SemiFreeShopItemView.h"

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/IDataService.h"
#include "ApplicationLibrary/Service/AnimationSource.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Log.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/Ads/AdsHelper.h"
#include "Scripts/Boosters/BoosterType.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/Core/AnalyticEvents.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Dialogs/PremShopDialog.h"
#include "Scripts/Dialogs/UiSound.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/UI/Switcher.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/StatsUtils.h"

namespace Shop
{
using ApplicationLibrary::View::TIMER_TYPE;
using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Utils::ResourcesUtils;

namespace
{
// The key ends in the enumerator's number, so items with the same timer type share one stored
// state, and renumbering TIMER_TYPE would detach the saved states from their items.
std::string KeyOf(TIMER_TYPE type)
{
    return std::string(SemiFreeShopItemView::StatePrefix) + std::to_string(static_cast<int32_t>(type));
}
} // namespace

std::string SemiFreeShopItemView::StateKey() const { return KeyOf(_timerType); }

SemiFreeShopItemView::State SemiFreeShopItemView::ReadState(TIMER_TYPE type)
{
    const int64_t stored = Core::State().data.GetLong(KeyOf(type));
    // The check relies on UNAVAILABLE being the highest state value; a state added after it would
    // be read back as FREE.
    if (stored < 0 || stored > static_cast<int64_t>(State::UNAVAILABLE))
    {
        Engine::Log::Warning("[SemiFreeShopItemView] " + KeyOf(type) + " holds " + std::to_string(stored) +
                             ", which is no item state; it reads FREE");
        return State::FREE;
    }
    return static_cast<State>(stored);
}

// Keeps the member and the store equal. Transitions go through here, because setting _state alone
// would be lost at the next Initialize.
void SemiFreeShopItemView::SaveState(State state)
{
    _state = state;
    Core::State().data.SetLong(StateKey(), static_cast<int64_t>(state));
}

// True from the fifth destroyed city on.
bool SemiFreeShopItemView::IsNecessaryLevel() { return Utils::CitiesUtils::GetCountDestroyedCity() > 4; }

// True means that the wait is over and the bonus is ready, as the daily pack branch shows by
// returning its availability. Timer types other than the two handled here are never ready.
bool SemiFreeShopItemView::IsItemCooldownLeft() const
{
    if (_timerType == TIMER_TYPE::DAILY_PACK)
        return ResourcesUtils::DailyPackIsAvailable();
    if (_timerType == TIMER_TYPE::BOOSTERS_BUNDLE)
        return BoostersManager::IsDailyBundleCooldownLeft();
    return false;
}

// A claim time in the future, for example after the device clock was set back, would lengthen the
// wait: a stamp two hours ahead adds two hours. Such a stamp is brought back to the present.
void SemiFreeShopItemView::ClampFutureStamp()
{
    const int64_t now = Engine::Clock::UtcNowTicks();
    if (_timerType == TIMER_TYPE::DAILY_PACK && ResourcesUtils::DailyPackExecutionTimeTicks() > now)
        ResourcesUtils::SetDailyPackExecutionTimeTicks(now);
    else if (_timerType == TIMER_TYPE::BOOSTERS_BUNDLE && BoostersManager::BundleExecutionTimeTicks() > now)
        BoostersManager::ExecuteBundle();
}

void SemiFreeShopItemView::SetNotifierActive(bool active)
{
    if (auto* notifier = _notifier.Get())
        notifier->SetActive(active);
}

void SemiFreeShopItemView::SetLook(bool rewardedLook)
{
    if (auto* image = _image.Get())
        image->SetSprite(rewardedLook ? _rewardedImage : _freeImage);
    if (auto* background = _buttonBackground.Get())
        background->SetSprite(rewardedLook ? _rewardedButtonBackground : _freeButtonBackground);
}

// Picks the item's starting point. When the wait is over, the stored state is overruled and the
// item becomes FREE, or REWARDED while too few cities are destroyed. When the wait still runs, the
// stored state decides the look and the countdown goes on.
void SemiFreeShopItemView::Initialize()
{
    // Comes before the readiness check and the countdown, which both depend on the claim time.
    ClampFutureStamp();
    _state = ReadState(_timerType);
    if (IsItemCooldownLeft())
    {
        if (IsNecessaryLevel())
        {
            SetFree();
            // Without a shop dialog (an item shown elsewhere) there is nothing to scroll.
            if (Dialogs::PremShopDialog* dialog = Dialogs::PremShopDialog::Instance())
                if (auto* button = _tryPurchaseButton.Get())
                    if (auto* rect = button->GetComponent<Engine::Ui::RectTransform>())
                        dialog->SnapToItem(*rect);
            Schedule("BroadcastOnFreeStateEvent", 0.25f, [this] { BroadcastOnFreeStateEvent(); });
        }
        else
        {
            // Only the state and the look change here: no bonus is paid and no countdown starts,
            // so the item waits for the player's click.
            SaveState(State::REWARDED);
            if (auto* timer = _timer.Get())
                timer->DontUpdateView();
            ShowRewardedLook(ClaimTerm);
        }
        return;
    }
    // Reached only while the wait is still running, or for a timer type that is never ready.
    switch (_state)
    {
    case State::UNAVAILABLE:
        ShowUnavailableLook();
        break;
    case State::REWARDED:
        if (auto* timer = _timer.Get())
            timer->DontUpdateView();
        ShowRewardedLook(FreeTerm);
        break;
    // Leaves the look as it is; the countdown below still starts.
    case State::FREE:
        break;
    }
    StartItemCountdown();
}

// Continues from the stored claim time instead of from now, so reopening the shop does not restart
// the wait. Timer types without a claim time return before the handler is touched.
void SemiFreeShopItemView::StartItemCountdown()
{
    auto* timer = _timer.Get();
    if (!timer)
        return;
    int64_t start = 0;
    int64_t duration = 0;
    if (_timerType == TIMER_TYPE::DAILY_PACK)
    {
        start = ResourcesUtils::DailyPackExecutionTimeTicks();
        duration = ResourcesUtils::DailyPackCooldownTicks;
    }
    else if (_timerType == TIMER_TYPE::BOOSTERS_BUNDLE)
    {
        start = BoostersManager::BundleExecutionTimeTicks();
        duration = BoostersManager::BundleCooldownTicks;
    }
    else
        return;
    // Set before the start, since a countdown that is already over may finish inside
    // StartCountdown.
    SetCountdownFinish({this, &SemiFreeShopItemView::OnCountdownEnd});
    timer->StartCountdown(start, duration, false);
}

// This runs from the timer's finish event, and SetFreeIfPossible can lead through SetRewarded to
// StartItemCountdown, which resets that same event. Scheduling the work moves it out of the
// running callback, and the Cancel keeps at most one such call pending.
void SemiFreeShopItemView::OnCountdownEnd()
{
    Cancel("SetFreeIfPossible");
    Schedule("SetFreeIfPossible", 0.0f, [this] { SetFreeIfPossible(); });
}

// In the REWARDED state the bonus is paid only from the video callback, and without an ads helper
// nothing is paid. In the UNAVAILABLE state a click changes nothing. The purchase click is
// broadcast in all cases, without waiting for the video's result.
void SemiFreeShopItemView::OnTryPurchaseClick()
{
    if (_state == State::REWARDED)
    {
        if (AdsHelper* ads = AdsHelper::Current())
        {
            // The view may be destroyed while the video plays; an empty reference then drops the
            // claim.
            Engine::Ref<SemiFreeShopItemView> self(this);
            ads->PlayVideo(
                [self] {
                    if (auto* view = self.Get())
                        view->SetUnavailable();
                },
                VideoPlace::shop_item);
        }
    }
    else if (_state == State::FREE)
    {
        SetRewarded();
        // Follows SetRewarded so that the menu's notifiers are updated after the new state is
        // saved.
        if (Switcher* menu = Switcher::Instance())
            menu->UpdateNotifiers();
    }
    Messenger::Broadcast(MessengerKeys::ON_PURCHASE_CLICK);
}

// Shared by both claims. boostersEach matters only for the bundle: 1 gives three boosters in all,
// 2 gives six. refreshCounter matters only for the daily pack, whose amount is the same for both
// claims.
void SemiFreeShopItemView::TakeBonus(int32_t boostersEach, bool refreshCounter)
{
    if (_timerType == TIMER_TYPE::DAILY_PACK)
    {
        ResourcesUtils::AddMoney(ResourcesUtils::DailyPackMoney, AnalyticParams::claim, "daily_pack", false,
                                 refreshCounter, false);
        AnimateMoney();
        ResourcesUtils::ExecuteMoneyDailyPack();
    }
    else if (_timerType == TIMER_TYPE::BOOSTERS_BUNDLE)
    {
        BoostersManager::AddToBoosterCount(BoosterType::MULTISHOTS, boostersEach);
        BoostersManager::AddToBoosterCount(BoosterType::RAVEN, boostersEach);
        BoostersManager::AddToBoosterCount(BoosterType::EYE, boostersEach);
    }
}

void SemiFreeShopItemView::TakeFreeBonus()
{
    // Only the free claim of the money pack is counted in this statistic; the claim after a video
    // is not.
    if (_timerType == TIMER_TYPE::DAILY_PACK)
        Utils::StatsUtils::AppendGettingFreeMoney();
    TakeBonus(1, true);
}

// Called by a click on a free item and also by SetFreeIfPossible without a click, so the free
// bonus is always paid on the way into this state.
void SemiFreeShopItemView::SetRewarded()
{
    TakeFreeBonus();
    SaveState(State::REWARDED);
    if (_timerType == TIMER_TYPE::DAILY_PACK || _timerType == TIMER_TYPE::BOOSTERS_BUNDLE)
    {
        // The claim is recorded before StartItemCountdown, which reads the claim time; in the
        // other order the countdown would run from the previous claim.
        if (_timerType == TIMER_TYPE::DAILY_PACK)
            ResourcesUtils::ExecuteMoneyDailyPack();
        else
            BoostersManager::ExecuteBundle();
        if (auto* timer = _timer.Get())
            timer->DontUpdateView();
        StartItemCountdown();
    }
    ShowRewardedLook(ClaimTerm);
}

void SemiFreeShopItemView::TakeRewardedBonus() { TakeBonus(2, false); }

// The bundle's claim is not recorded again here, so its countdown goes on from the existing claim
// time. The daily pack's claim was recorded in TakeBonus, so its countdown starts anew.
void SemiFreeShopItemView::SetUnavailable()
{
    TakeRewardedBonus();
    SaveState(State::UNAVAILABLE);
    if (_timerType == TIMER_TYPE::DAILY_PACK || _timerType == TIMER_TYPE::BOOSTERS_BUNDLE)
    {
        if (auto* timer = _timer.Get())
            timer->SetUpdateView();
        StartItemCountdown();
    }
    ShowUnavailableLook();
}

// Only draws: it neither pays nor saves the state, which lets Initialize use it to restore a
// stored state. The notifier is switched off because it marks the free state alone.
void SemiFreeShopItemView::ShowRewardedLook(const char* priceTerm)
{
    SetTryPurchaseButtonActive(true);
    SetAdArrowActive(true);
    SetNotifierActive(false);
    SetPriceView(Engine::Localization::Translate(priceTerm));
    SetLook(true);
}

void SemiFreeShopItemView::ShowUnavailableLook()
{
    SetTryPurchaseButtonActive(false);
    SetAdArrowActive(false);
    SetNotifierActive(false);
    SetLook(false);
    // A daily pack item disappears completely until its next round, while a bundle stays visible
    // with its button off.
    if (_timerType == TIMER_TYPE::DAILY_PACK)
        gameObject().SetActive(false);
}

// Below five destroyed cities the FREE state is skipped: the free bonus is paid at once and the
// item goes straight on to REWARDED with a new countdown.
void SemiFreeShopItemView::SetFreeIfPossible()
{
    if (IsNecessaryLevel())
        SetFree();
    else
        SetRewarded();
}

// Offers the bonus without paying it; the payment follows in SetRewarded when the player clicks.
void SemiFreeShopItemView::SetFree()
{
    SaveState(State::FREE);
    SetTryPurchaseButtonActive(true);
    SetAdArrowActive(false);
    SetNotifierActive(true);
    SetPriceView(Engine::Localization::Translate(FreeTerm));
    SetLook(false);
}

void SemiFreeShopItemView::AnimateMoney()
{
    // The flight needs a money counter in the scene; without one the money is paid all the same.
    ResourceCounter* counter = ResourceCounter::GetCounterInstance(Utils::ResourceType::MONEY);
    Engine::Transform* target = counter ? counter->FlyingResourcesTarget() : nullptr;
    AnimationSource* flight = Core::Context::AnimationSource();
    // Leaving here skips the sounds and the animated counter refresh as well as the flight.
    if (!target || !flight)
        return;
    flight->AnimateObject(AnimationType::Circle, AnimateObjectType::MONEY, transform().position(), *target, 1.0f, 5,
                          0.0f, 0.0f, 1.0f, 1.0f, 1.5f, 0.8f, {0.0f, 0.0f});
    Dialogs::PlayUiSound(transform(), SoundType::MONEY_WHOOSH);
    Dialogs::PlayUiSound(transform(), SoundType::COINS_LOOP_3, 1.0f, 1.0f, 1.2f, 1.5f);
    ResourceCounter::RefreshAnimated(Utils::ResourceType::MONEY, 1.5f);
}

void SemiFreeShopItemView::BroadcastOnFreeStateEvent()
{
    Bundle bundle;
    Engine::Ref<Engine::GameObject> button;
    if (auto* b = _tryPurchaseButton.Get())
        button = Engine::Ref<Engine::GameObject>(&b->gameObject());
    // The entry is set even when there is no button, so listeners must expect an empty reference.
    bundle.Set(BundleKeys::PURCHASE_BUTTON_GAMEOBJECT, button);
    Messenger::Broadcast(MessengerKeys::ON_SHOP_ITEM_FREE_STATE, std::move(bundle));
}
} // namespace Shop
