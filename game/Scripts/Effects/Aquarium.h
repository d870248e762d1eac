#pragma once
// An aquarium that breathes out a cloud of bubbles every few seconds.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace Engine
{
class ParticleSystem;
}

namespace Effects
{
class Aquarium : public Engine::Behaviour
{
public:
    void SetBubbles(Engine::ParticleSystem* bubbles);
    void SetBreathPeriod(float seconds) { _breathPeriod = seconds; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::Routine Breathing();

    Engine::Ref<Engine::ParticleSystem> _bubbles;
    float _breathPeriod = 5.0f;
    Engine::RoutineHandle _routine;
};
} // namespace Effects
