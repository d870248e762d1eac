#pragma once
// A shop item with a daily cycle: FREE (a free claim), then REWARDED (a second claim for a rewarded video), then
// UNAVAILABLE until its cooldown ends: 24 h for the money pack (DAILY_PACK), 12 h for the boosters bundle
// (BOOSTERS_BUNDLE), both counted from their clocks in the store (UTC ticks). Below 5 destroyed cities there is no
// free look: the item waits in the claim look for its video, and a finished cooldown pays the free bonus at once.
// The state is the long "shop_item_state_<timer type>"; a missing key reads FREE, and a value outside the states
// reads FREE as well (logged; it is rewritten only when the state changes).
#include <cstdint>
#include <string>

#include "Engine/Object.h"
#include "Scripts/Shop/LeasingShopItemView.h"

namespace Engine::Ui
{
class Image;
}

namespace Shop
{
class SemiFreeShopItemView : public LeasingShopItemView
{
public:
    enum class State : int32_t
    {
        FREE = 0,
        REWARDED = 1,
        UNAVAILABLE = 2,
    };
    static constexpr const char* StatePrefix = "shop_item_state_";
    static constexpr const char* ClaimTerm = "CLAIM";

    // Scene data.
    Engine::Ref<Engine::Ui::Image> _image;
    std::string _freeImage;
    std::string _rewardedImage;
    Engine::Ref<Engine::Ui::Image> _buttonBackground;
    std::string _freeButtonBackground;
    std::string _rewardedButtonBackground;
    /// The dot shown while a free claim waits (may be empty).
    Engine::Ref<Engine::GameObject> _notifier;

    void Initialize();
    void OnTryPurchaseClick() override;
    /// The free claim.
    void SetRewarded();
    /// The video's reward.
    void SetUnavailable();
    /// The end of a countdown.
    void SetFreeIfPossible();
    void SetFree();
    void TakeFreeBonus();
    void TakeRewardedBonus();
    void AnimateMoney();
    /// True when the item's cooldown has run out (false for other timer types).
    bool IsItemCooldownLeft() const;
    static bool IsNecessaryLevel();
    void BroadcastOnFreeStateEvent();

    State ItemState() const { return _state; }
    std::string StateKey() const;
    /// The stored state of that timer type.
    static State ReadState(ApplicationLibrary::View::TIMER_TYPE type);

protected:
    void OnBegin() override { Initialize(); }

private:
    void SaveState(State state);
    void SetLook(bool rewardedLook);
    void SetNotifierActive(bool active);
    /// The bonus of a claim: the pack's money (refreshing the counter or not), or that many of each bundle
    /// booster.
    void TakeBonus(int32_t boostersEach, bool refreshCounter);
    /// The claim look of a REWARDED item, with that term on its price.
    void ShowRewardedLook(const char* priceTerm);
    /// The look of an UNAVAILABLE item; the money pack hides.
    void ShowUnavailableLook();
    /// The countdown from the item's clock (type 7: the pack's 24 h, type 8: the bundle's 12 h).
    void StartItemCountdown();
    /// The end of the item's countdown, run at the next pass (a countdown may end inside its own start).
    void OnCountdownEnd();
    /// A clock that was set back: a stamp later than now reads as now.
    void ClampFutureStamp();

    State _state = State::FREE;
};
} // namespace Shop
