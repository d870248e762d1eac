#pragma once
// A city's terrible tree. Until its scene-wide wave exists it never raises its wave event.
#include "Engine/Behaviour.h"
#include "Engine/Event.h"

namespace Entities
{
class TerribleTree : public Engine::Behaviour
{
public:
    float GetStepDuration() const { return _stepDuration; }
    int GetAffectedHousesCount() const { return _affectedHousesCount; }

    Engine::Event<> OnWaveAttack;

private:
    float _stepDuration = 0.5f;
    int _affectedHousesCount = 5;
};
} // namespace Entities
