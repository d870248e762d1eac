/*
 * Runs one flicker sequence for each renderer the lamp has, and either renderer may be absent.
 * Play starts the flicker, while Stop and the lamp's destruction both end it through Kill.
 */
#include "Scripts/Effects/Lamp.h"

#include "Engine/SpriteRenderer.h"
#include "Scripts/Entities/Lantern.h"

namespace Effects
{
void Lamp::SetRenderers(Engine::SpriteRenderer* lightSource, Engine::SpriteRenderer* lightSpot)
{
    _lightSourceRenderer = lightSource;
    _lightSpotRenderer = lightSpot;
}

void Lamp::OnCreate()
{
    // Sprites that were already assigned win; otherwise the list is filled from the renderers
    // present.
    if (!SpriteContent().empty())
        return;
    _spriteContent.clear();
    if (auto* source = _lightSourceRenderer.Get())
        _spriteContent.emplace_back(source);
    if (auto* spot = _lightSpotRenderer.Get())
        _spriteContent.emplace_back(spot);
}

void Lamp::Play() { Blinking(); }

void Lamp::Stop() { Kill(); }

void Lamp::OnDestroy() { Kill(); }

void Lamp::StartBlinking(Engine::Sequence& sequence, Engine::SpriteRenderer& renderer)
{
    // Without this, a second Play would leave two flickers driving the same renderer. The start
    // delay is read here, so a change takes effect at the next start.
    sequence.Kill();
    sequence = Lantern::MakeFlicker(renderer, _startDelay);
}

void Lamp::Blinking()
{
    if (auto* source = _lightSourceRenderer.Get())
        StartBlinking(_lightSourceBlinkingSequence, *source);
    if (auto* spot = _lightSpotRenderer.Get())
        StartBlinking(_lightSpotBlinkingSequence, *spot);
}

void Lamp::Kill()
{
    _lightSourceBlinkingSequence.Kill();
    _lightSpotBlinkingSequence.Kill();
    // Also ends tweens that target the renderers from outside the two sequences.
    if (auto* source = _lightSourceRenderer.Get())
        Engine::Tweens::Kill(*source);
    if (auto* spot = _lightSpotRenderer.Get())
        Engine::Tweens::Kill(*spot);
}
} // namespace Effects
