#pragma once
// A shop item claimed for a rewarded video. Set to the money pack, it is available (label "FREE", button on,
// video mark shown) whenever the pack is, and otherwise counts down to the pack's next availability.
#include "ApplicationLibrary/View/CountdownTimer.h"
#include "Engine/Delegate.h"
#include "Engine/Object.h"
#include "Scripts/Ads/TIMER_TYPE.h"
#include "Scripts/Shop/ShopItemView.h"

namespace Engine
{
class GameObject;
}

namespace Shop
{
class LeasingShopItemView : public ShopItemView
{
public:
    // Scene data.
    ApplicationLibrary::View::TIMER_TYPE _timerType = ApplicationLibrary::View::TIMER_TYPE::NONE;
    /// The mark that a video is needed.
    Engine::Ref<Engine::GameObject> _adArrow;
    Engine::Ref<Corvinth::Hexmoor::Library::View::CountdownTimer> _timer;

    void UpdateView();
    void OnTryPurchaseClick() override;
    void OnVideoPlayed();
    /// The label stays as it is.
    void OnLanguageChanged() override {}

protected:
    void OnBegin() override { UpdateView(); }
    /// The countdown's end goes to handler (the one handler at a time).
    void SetCountdownFinish(Engine::Delegate<void()> handler);
    void SetAdArrowActive(bool active);

private:
    void OnWaitOver();
};
} // namespace Shop
