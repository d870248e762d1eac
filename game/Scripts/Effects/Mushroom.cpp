/*
 * Runs one endless routine that fades a glow sprite in and out, with a fresh random wait before
 * each fade, so mushrooms enabled together drift apart.
 */
#include "Scripts/Effects/Mushroom.h"

#include "Engine/Random.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"

namespace Effects
{
void Mushroom::SetActiveSpriteRender(Engine::SpriteRenderer* glow) { _activeSpriteRender = glow; }

void Mushroom::OnEnable() { StartRoutine(Blinking()); }

void Mushroom::OnDisable()
{
    if (auto* glow = _activeSpriteRender.Get())
        Engine::Tweens::Kill(*glow);
}

Engine::Routine Mushroom::Blinking()
{
    for (;;)
    {
        co_await Engine::WaitSeconds{Engine::Random::Range(0.0f, 4.0f)};
        // Looked up again after every wait, since the sprite may have gone meanwhile; without it
        // the fade is skipped and the waits go on.
        if (auto* glow = _activeSpriteRender.Get())
        {
            auto up = Engine::Tweens::Fade(*glow, 1.0f, _blinkingDuration);
            co_await up.WaitForCompletion();
        }
        co_await Engine::WaitSeconds{Engine::Random::Range(0.0f, 3.0f)};
        if (auto* glow = _activeSpriteRender.Get())
        {
            auto down = Engine::Tweens::Fade(*glow, 0.0f, _blinkingDuration);
            co_await down.WaitForCompletion();
        }
    }
}
} // namespace Effects
