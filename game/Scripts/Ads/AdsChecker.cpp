/*
 * Polls for a rewarded video in a routine that runs between OnEnable and OnDisable, fading the
 * button only when the answer changes.
 */
#include "Scripts/Ads/AdsChecker.h"

#include "Engine/Ads.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"

void AdsChecker::OnEnable()
{
    // Check reacts only to changes and the flag starts false, so without this a button with no
    // video yet would keep its full alpha.
    if (!_videoIsAvailable && _adButton)
        SetButtonAlpha(AdNotAvailableAlpha);
    _routine = StartRoutine(Refresh());
}

// Otherwise the endless loop could be joined by a second one at the next OnEnable.
void AdsChecker::OnDisable() { StopRoutine(_routine); }

Engine::Routine AdsChecker::Refresh()
{
    for (;;)
    {
        Check();
        co_await Engine::WaitSeconds{RefreshRate};
    }
}

void AdsChecker::Check()
{
    const bool available = Engine::Ads::IsRewardedVideoAvailable();
    if (available && !_videoIsAvailable)
        SetButtonAlpha(1.0f);
    else if (!available && _videoIsAvailable)
        SetButtonAlpha(AdNotAvailableAlpha);
    // Stored after the comparisons, which need the previous answer.
    _videoIsAvailable = available;
    if (auto* icon = _playVideoIcon.Get())
        icon->gameObject().SetActive(available);
    if (auto* loading = _adLoadingAnim.Get())
        loading->SetActive(!available);
}

void AdsChecker::SetButtonAlpha(float alpha)
{
    auto* button = _adButton.Get();
    if (!button)
        return;
    auto* image = button->GetComponent<Engine::Ui::Image>();
    if (!image)
        return;
    image->SetAlpha(alpha);
}
