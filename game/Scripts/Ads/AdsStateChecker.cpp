/*
 * Polls the ad SDK in one routine that lives from enable to disable and starts a two-part fade of
 * the canvas group whenever no rewarded video is ready. _isActive links the two: the fade sets it
 * at its lowest point, and the loop reads it at the next check.
 */
#include "Scripts/Ads/AdsStateChecker.h"

#include "Engine/Ads.h"
#include "Engine/Ease.h"
#include "Engine/GameObject.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Ui/CanvasGroup.h"

void AdsStateChecker::OnCreate() { _canvas = GetComponent<Engine::Ui::CanvasGroup>(); }

void AdsStateChecker::OnEnable() { _routine = StartRoutine(Check()); }

void AdsStateChecker::OnDisable()
{
    StopRoutine(_routine);
    if (auto* canvas = _canvas.Get())
        Engine::Tweens::Kill(*canvas);
}

Engine::Routine AdsStateChecker::Check()
{
    for (;;)
    {
        if (!Engine::Ads::IsRewardedVideoAvailable())
        {
            _isActive = false;
            Pulse();
        }
        else if (!_isActive)
            Pulse(); // a pulse cut short by a video that became ready still ends at full opacity
        co_await Engine::WaitSeconds{CheckSeconds};
    }
}

void AdsStateChecker::Pulse()
{
    auto* canvas = _canvas.Get();
    if (!canvas)
        return;
    // The fade ends half a second later, when either object may be gone, so the callback holds
    // Refs and checks both.
    Engine::Ref<AdsStateChecker> self(this);
    Engine::Ref<Engine::Ui::CanvasGroup> group(canvas);
    Engine::Tweens::Fade(*canvas, PulseAlpha, PulseHalfSeconds).SetEase(Engine::Ease::Linear).OnComplete([self, group] {
        if (auto* checker = self.Get())
            checker->_isActive = true;
        if (auto* target = group.Get())
            Engine::Tweens::Fade(*target, 1.0f, PulseHalfSeconds).SetEase(Engine::Ease::Linear);
    });
}
