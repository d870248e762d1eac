/*
 * Drives two flicker sequences, one for the light source and one for its spot, and repeats a sound
 * in step with them. Showing starts sequences and timers together, which keeps sound and light
 * aligned. The creak is separate and plays only when PlaySound is called.
 */
#include "Scripts/Effects/Asylum/CeilingLamp.h"

#include "Engine/Random.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/Entities/Lantern.h"

namespace Effects::Asylum
{
void CeilingLamp::SetRenderers(Engine::SpriteRenderer* lightSource, Engine::SpriteRenderer* lightSpot)
{
    _lightSourceRenderer = lightSource;
    _lightSpotRenderer = lightSpot;
}

void CeilingLamp::OnCreate()
{
    // False leaves the fading to the part that owns this helper.
    _changeStateFadingControl = false;
    _soundTypes = {SoundType::PSYH_LAMP_CREACK_0, SoundType::PSYH_LAMP_CREACK_1, SoundType::PSYH_LAMP_CREACK_2,
                   SoundType::PSYH_LAMP_CREACK_3};
}

void CeilingLamp::SetVisible(bool visibility, bool animated)
{
    (void)animated;
    if (visibility)
        Blinking();
    else
        Kill();
}

// Starts three timers under one name, each repeating after a full pattern of 12.6 s: the first
// sounds at 6.0, 18.6 and 31.2 s.
void CeilingLamp::Blinking()
{
    // The blink sound falls on the dark flashes of the pattern: 6.0 and 6.07 s into a loop, and 12.4 s.
    for (const float first : {6.0f, 6.07f, 12.4f})
        ScheduleRepeating(RepeatBlinkingTimer, first, FullTweensDuration, [this] { RepeatBlinking(); });
    // Ends an earlier flicker first, or two sequences would drive the same renderers.
    Kill();
    if (auto* source = _lightSourceRenderer.Get())
        _lightSourceSequence = Lantern::MakeFlicker(*source, 0.0f);
    if (auto* spot = _lightSpotRenderer.Get())
        _lightSpotSequence = Lantern::MakeFlicker(*spot, 0.0f);
}

void CeilingLamp::RepeatBlinking() { City::PlaySound(transform(), SoundType::PSYH_LAMP_BLINKING); }

void CeilingLamp::PlaySound()
{
    if (_soundTypes.empty())
        return;
    // The result is used as an index, so the upper bound must be exclusive: four creaks give 0 to
    // 3.
    const int index = Engine::Random::Range(0, static_cast<int>(_soundTypes.size()));
    City::PlaySound(transform(), _soundTypes[static_cast<size_t>(index)]);
}

void CeilingLamp::Kill()
{
    // Ends the sequences first, then tweens still running on the renderers themselves.
    _lightSourceSequence.Kill();
    _lightSpotSequence.Kill();
    if (auto* source = _lightSourceRenderer.Get())
        Engine::Tweens::Kill(*source);
    if (auto* spot = _lightSpotRenderer.Get())
        Engine::Tweens::Kill(*spot);
}

void CeilingLamp::OnDestroy()
{
    Cancel(RepeatBlinkingTimer);
    Kill();
}
} // namespace Effects::Asylum
