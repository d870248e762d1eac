/*
 * Plays the ghosts, blur and sounds of a scare and clears them away on a timer. OnCreate remembers
 * the default animation states and hides the objects, Play shows those for the plain or doubled
 * kind, and the "Release" timer hides them again. IsPlaying asks for that timer by name, so the
 * name must stay the same in both.
 */
#include "Scripts/Hall/HallScareEffect.h"

#include "Engine/FrameAnimator.h"
#include "Engine/GameObject.h"
#include "Engine/SkeletonView.h"
#include "Engine/TweenShortcuts.h"
#include "Scripts/Dialogs/UiSound.h"

namespace Hall
{
void HallScareEffect::OnCreate()
{
    if (auto* blur = _blur.Get())
    {
        _blurDefaultState = blur->currentState();
        blur->gameObject().SetActive(false);
    }
    if (auto* ghosts = _smallGhosts.Get())
    {
        _smallGhostsDefaultState = ghosts->currentState();
        ghosts->gameObject().SetActive(false);
    }
    if (auto* ghost = _bigGhost.Get())
        ghost->gameObject().SetActive(false);
}

void HallScareEffect::Play(bool x2Anim)
{
    if (auto* blur = _blur.Get())
    {
        blur->gameObject().SetActive(true);
        blur->Play(_blurDefaultState);
    }
    if (x2Anim)
    {
        Dialogs::PlayUiSound(transform(), SoundType::BOO_MULTI_SHOOT);
        Dialogs::PlayUiSound(transform(), SoundType::COINS_LOOP_5, 1.0f, 1.0f, 0.8f, 4.7f);
        if (auto* ghosts = _smallGhosts.Get())
        {
            ghosts->gameObject().SetActive(true);
            ghosts->Play(_smallGhostsDefaultState);
        }
    }
    else
    {
        Dialogs::PlayUiSound(transform(), SoundType::BOO_ONE_SHOT);
        if (auto* ghost = _bigGhost.Get())
        {
            ghost->gameObject().SetActive(true);
            // Starts from invisible, so that a repeated scare fades in again to 0.85.
            ghost->SetAlpha(0.0f);
            Engine::Tweens::Fade(*ghost, 0.85f, BigGhostFadingDuration);
        }
        Dialogs::PlayUiSound(transform(), SoundType::COINS_LOOP_5, 1.0f, 1.0f, 0.8f, 4.7f);
    }
    // A second Play within 3.3 s moves the release back instead of being cut short by the first
    // one's timer.
    Cancel("Release");
    Schedule("Release", Duration, [this] { Release(); });
}

void HallScareEffect::Release()
{
    if (auto* blur = _blur.Get())
        blur->gameObject().SetActive(false);
    if (auto* ghosts = _smallGhosts.Get())
        ghosts->gameObject().SetActive(false);
    Dialogs::PlayUiSound(transform(), SoundType::MONEY_WHOOSH);
    if (auto* ghost = _bigGhost.Get())
    {
        // The ghost goes only after fading, about 4.05 s after Play (3.3 + 0.75). The callback
        // checks a reference, as the ghost may be gone by then.
        Engine::Ref<Engine::SkeletonView> ref(ghost);
        Engine::Tweens::Fade(*ghost, 0.0f, BigGhostFadingDuration).OnComplete([ref] {
            if (auto* g = ref.Get())
                g->gameObject().SetActive(false);
        });
    }
}
} // namespace Hall
