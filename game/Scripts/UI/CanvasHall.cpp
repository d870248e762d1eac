/*
 * Runs the hall's screen: the home button leads back to the attack scene, and the start opens the
 * prison view if a stored flag asks for it, then requests an ad and reports the screen. The button
 * is bound only between OnEnable and OnDisable.
 */
#include "Scripts/UI/CanvasHall.h"

#include "Engine/Ui/Button.h"
#include "Scripts/Ads/AdsHelper.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/UI/Switcher.h"
#include "Scripts/Utils/CreaturesUtils.h"

void CanvasHall::OnEnable()
{
    if (auto* button = _homeButton.Get())
        button->onClick.AddListener(Engine::Delegate<void()>(this, &CanvasHall::GoHome));
}

void CanvasHall::OnDisable()
{
    if (auto* button = _homeButton.Get())
        button->onClick.RemoveListener(Engine::Delegate<void()>(this, &CanvasHall::GoHome));
}

void CanvasHall::GoHome() { Core::Context::SceneManager::LoadScene(SCENES_TYPE::HOME); }

void CanvasHall::OnBegin()
{
    // Nothing sets the flag today; when set, the hall becomes the menu's screen as if reached through it.
    auto& creatures = Utils::CreaturesUtils::Own();
    if (creatures.NeedToOpenHallAfterLoading)
    {
        // Cleared before the menu is looked up, so the request is used up even when there is no
        // Switcher.
        creatures.NeedToOpenHallAfterLoading = false;
        if (auto* menu = Switcher::Instance())
        {
            menu->SetActiveToggle(SwitcherElementType::PRISON);
            menu->ShowPrison();
        }
    }
    if (auto* ads = Core::Context::AdsHelper())
        ads->ShowInterstitialOrNoAdsOffer(VideoPlace::map);
    AnalyticsHelper::SendEvent(AnalyticEvents::screen_hall_shown);
}
