/*
 * Fades a sprite in, holds it and fades it out each time the object is enabled. OnEnable, HideFog
 * and OnFogHidden follow one another through tween callbacks and a timer, about 8 s with the
 * default hold, and the last one switches the object off so that enabling it starts the cycle
 * again.
 */
#include "Scripts/Boosters/RavensFogController.h"

#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"

void RavensFogController::OnCreate() { _sprite = GetComponent<Engine::SpriteRenderer>(); }

void RavensFogController::OnEnable()
{
    auto* sprite = _sprite.Get();
    if (!sprite)
        return;
    // Ends a fade left from an earlier run, so that its callback cannot interfere with this cycle.
    Engine::Tweens::Kill(*sprite);
    Engine::Ref<RavensFogController> self(this);
    Engine::Tweens::ColorTo(*sprite, FogColor(), FadeDuration).OnComplete([self] {
        if (auto* fog = self.Get())
            fog->Schedule("HideFog", fog->fogDuration, [fog] { fog->HideFog(); });
    });
}

void RavensFogController::HideFog()
{
    auto* sprite = _sprite.Get();
    if (!sprite)
    {
        OnFogHidden();
        return;
    }
    Engine::Color clear = FogColor();
    // Same colour with alpha 0, so only the opacity changes on the way out.
    clear.a = 0.0f;
    Engine::Ref<RavensFogController> self(this);
    Engine::Tweens::ColorTo(*sprite, clear, FadeDuration).OnComplete([self] {
        if (auto* fog = self.Get())
            fog->OnFogHidden();
    });
}

void RavensFogController::OnFogHidden()
{
    if (auto* sprite = _sprite.Get())
        Engine::Tweens::Kill(*sprite);
    gameObject().SetActive(false);
}
