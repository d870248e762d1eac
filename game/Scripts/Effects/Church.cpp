/*
 * Listens to its ghosts while enabled and answers each announced last fade with a delayed flash.
 * The event carries the length of the fade, from which the start of the flash is worked out.
 */
#include "Scripts/Effects/Church.h"

#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Scripts/Effects/WhiteGhost.h"

namespace Effects
{
void Church::SetFlashRender(Engine::SpriteRenderer* flash) { _flashRender = flash; }
void Church::AddGhost(WhiteGhost& ghost) { _ghosts.emplace_back(&ghost); }

void Church::OnCreate()
{
    if (auto* flash = _flashRender.Get())
    {
        // Only the alpha is cleared, so the flash keeps its tint and starts invisible.
        auto color = flash->color();
        color.a = 0.0f;
        flash->SetColor(color);
    }
}

void Church::OnEnable()
{
    for (auto& ref : _ghosts)
        if (auto* ghost = ref.Get())
            ghost->OnBeginLastFade += Engine::Delegate<void(float)>(this, &Church::OnBeginLastFade);
}

void Church::OnDisable()
{
    // Removes the same delegate that OnEnable added; without this, enabling again would subscribe
    // twice and double the flashes.
    for (auto& ref : _ghosts)
        if (auto* ghost = ref.Get())
            ghost->OnBeginLastFade -= Engine::Delegate<void(float)>(this, &Church::OnBeginLastFade);
    if (auto* flash = _flashRender.Get())
        Engine::Tweens::Kill(*flash);
}

void Church::OnBeginLastFade(float duration)
{
    // Takes off the rise twice: for a 2 s fade the flash starts at 1.5 s and peaks at 1.75 s.
    Schedule(FlashTimer, duration - FlashDuration - FlashDuration, [this] { Flash(); });
}

void Church::Flash()
{
    auto* flash = _flashRender.Get();
    if (!flash)
        return;
    auto sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::Tweens::Fade(*flash, 1.0f, FlashDuration));
    sequence.Append(Engine::Tweens::Fade(*flash, 0.0f, FadeDuration));
    // Ties the sequence to the flash, so that the Kill in OnDisable can find it.
    sequence.SetTarget(Engine::TweenTarget::Of(*flash));
}
} // namespace Effects
