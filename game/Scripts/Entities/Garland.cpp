/*
 * Gives each bulb its own endless routine that waits its start delay and then fades up and down.
 * Enabling starts the routines and disabling stops them, leaving the bulbs dark. The half-duration
 * lives in the shared session state and is read anew at each fade, so creating another garland
 * also changes the pace of those already blinking.
 */
#include "Scripts/Entities/Garland.h"

#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Scripts/Core/GameState.h"

Garland::State& Garland::Own() { return Core::State().garlands; }

void Garland::AddBulb(Engine::SpriteRenderer& light, float startDelay)
{
    _bulbs.push_back(Bulb{Engine::Ref<Engine::SpriteRenderer>(&light), startDelay});
}

void Garland::OnCreate() { Own().BlinkingDurationHalf = _blinkingDuration * 0.5f; }

void Garland::OnEnable()
{
    for (const auto& bulb : _bulbs)
    {
        bulb.TurnOff();
        _cachedRoutines.push_back(StartRoutine(bulb.Blinking()));
    }
}

void Garland::OnDisable() { TurnOff(); }

void Garland::TurnOff()
{
    // Routines stop before the tweens are killed; otherwise one could start another fade on a
    // darkened bulb.
    for (auto& routine : _cachedRoutines)
        StopRoutine(routine);
    _cachedRoutines.clear();
    for (const auto& bulb : _bulbs)
        bulb.TurnOff();
}

void Garland::Bulb::TurnOff() const
{
    if (auto* light = SpriteRender.Get())
    {
        Engine::Tweens::Kill(*light);
        auto color = light->color();
        color.a = 0.0f;
        light->SetColor(color);
    }
}

Engine::Routine Garland::Bulb::Blinking() const
{
    // Copied into the coroutine because the Bulb itself may move when _bulbs grows.
    const Engine::Ref<Engine::SpriteRenderer> light = SpriteRender;
    co_await Engine::WaitSeconds{StartDelay};
    for (;;)
    {
        auto* renderer = light.Get();
        if (!renderer)
            co_return;
        auto up = Engine::Tweens::Fade(*renderer, 1.0f, BlinkingDurationHalf());
        co_await up.WaitForCompletion();
        // The light may have been destroyed during the wait, so it is looked up again.
        renderer = light.Get();
        if (!renderer)
            co_return;
        auto down = Engine::Tweens::Fade(*renderer, 0.0f, BlinkingDurationHalf());
        co_await down.WaitForCompletion();
    }
}
