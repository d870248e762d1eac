/*
 * Drives a pointing hand from the clock of a disabled frame animator. Show and Hide only flip the
 * animator's visibility bool; OnUpdate then advances the clips, reads the current state and its
 * progress, and computes opacity, scale and offset from them. The tap sound runs on a separate
 * repeating timer whose period is the press clip's length.
 */
#include "Scripts/GameTutorial/TutorHand.h"

#include <algorithm>
#include <cmath>

#include "Engine/FrameAnimator.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Scripts/Dialogs/UiSound.h"

namespace GameTutorial
{
namespace
{
constexpr const char* PlaySoundTapName = "PlaySoundTap";
}

void TutorHand::OnCreate()
{
    Engine::FrameAnimator* animator = _animator.Get();
    float pressLength = 1.0f;
    if (animator)
    {
        // The hand draws on real time: its update advances the clips, not the animator's own.
        animator->SetEnabled(false);
        // At least 0.1 s, so that an empty or very short press clip cannot make the tap sound
        // repeat almost without pause.
        pressLength = std::max(0.1f, animator->StateLength(_pressingClip));
        FadingAnimationDuration = animator->StateLength(_fadingClip);
    }
    ScheduleRepeating(PlaySoundTapName, 0.0f, pressLength, [this] { PlaySoundTap(); });
}

void TutorHand::OnDisable() { Cancel(PlaySoundTapName); }

TutorHand& TutorHand::SetSortingLayer(const std::string& layerName, int order)
{
    if (Engine::Ui::Canvas* canvas = _sortingGroup.Get())
    {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName(layerName);
        canvas->SetSortingOrder(order);
    }
    return *this;
}

void TutorHand::Show()
{
    if (Engine::FrameAnimator* animator = _animator.Get())
        animator->SetBool(IsVisibleParam, true);
}

void TutorHand::Hide()
{
    if (Engine::FrameAnimator* animator = _animator.Get())
        animator->SetBool(IsVisibleParam, false);
}

void TutorHand::PlaySoundTap() { Dialogs::PlayUiSound(transform(), SoundType::TUTOR_TAP, 0.5f); }

void TutorHand::OnUpdate()
{
    Engine::FrameAnimator* animator = _animator.Get();
    if (!animator)
        return;
    animator->Advance(Engine::Time::unscaledDeltaTime());
    const std::string& state = animator->currentState();
    const float t = std::clamp(animator->normalizedTime(), 0.0f, 1.0f);
    // A state that matches none of the branches keeps these values, so the hand is fully
    // transparent in it.
    float alpha = 0.0f;
    float scale = 1.0f;
    float lift = 0.0f;
    if (state == "Appear")
    {
        alpha = t;
        scale = 0.6f + 0.4f * t;
    }
    else if (state == _pressingClip)
    {
        // Down onto the target and up again once per clip.
        const float press = std::sin(t * 3.14159265f);
        // At t = 0 press is 0, so scale is 1 and lift 18; at t = 0.5 press is 1, giving scale 0.85
        // and lift 0; at t = 1 the hand is back where it began.
        alpha = 1.0f;
        scale = 1.0f - 0.15f * press;
        lift = 18.0f * (1.0f - press);
    }
    else if (state == _fadingClip)
        alpha = 1.0f - t;
    if (Engine::Ui::CanvasGroup* group = _group.Get())
        group->SetAlpha(alpha);
    if (Engine::GameObject* visual = _visual.Get())
    {
        visual->transform().SetLocalScale({scale, scale, 1.0f});
        // Lift 18 puts the hand at (37, -58), lift 0 at (28, -40).
        visual->transform().SetLocalPosition({28.0f + lift * 0.5f, -40.0f - lift, 0.0f});
    }
}
} // namespace GameTutorial
