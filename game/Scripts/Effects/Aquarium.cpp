/*
 * Restarts a particle system from an endless routine that begins on creation and is stopped on
 * destruction. The wait comes first, so with the default period the first bubbles appear after 5
 * s.
 */
#include "Scripts/Effects/Aquarium.h"

#include "Engine/ParticleSystem.h"

namespace Effects
{
void Aquarium::SetBubbles(Engine::ParticleSystem* bubbles) { _bubbles = bubbles; }

void Aquarium::OnCreate()
{
    if (auto* bubbles = _bubbles.Get())
        bubbles->Clear();
    _routine = StartRoutine(Breathing());
}

void Aquarium::OnDestroy() { StopRoutine(_routine); }

Engine::Routine Aquarium::Breathing()
{
    for (;;)
    {
        co_await Engine::WaitSeconds{_breathPeriod};
        if (auto* bubbles = _bubbles.Get())
        {
            // Bubbles left from the last breath are removed before the new one starts.
            bubbles->Clear();
            bubbles->Play();
        }
    }
}
} // namespace Effects
