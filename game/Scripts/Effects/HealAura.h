#pragma once
// The green aura around a feared dream: it turns slowly and heals the standing houses within its radius at a
// steady rate; each tap on the dream shrinks it by one step.
#include <utility>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class ParticleSystem;
class SpriteRenderer;
} // namespace Engine
class HouseController;

namespace Effects
{
class HealAura : public Engine::Behaviour
{
public:
    static constexpr const char* HealTimer = "HealHouse";

    HealAura& Create(float initialScale, float initialHealRadius, int decreasingStepsCount, float healRate,
                     float healValueMultiplier);
    void Decrease();
    void HealHouse();

    void SetParts(Engine::SpriteRenderer* image, Engine::ParticleSystem* particles);
    float HealRadius() const { return _healRadius; }
    float HealRate() const { return _healRate; }
    size_t HousesInReach() const { return _houseDistanceTuples.size(); }
    void SetRotationSpeed(float degreesPerSecond) { _rotationSpeed = degreesPerSecond; }

protected:
    void OnUpdate() override;

private:
    void FindHouses();

    Engine::Ref<Engine::SpriteRenderer> _image;
    Engine::Ref<Engine::ParticleSystem> _particles;
    float _rotationSpeed = 1.0f;
    float _healRadius = 0.0f;
    float _initialHealRadius = 0.0f;
    float _healRate = 0.5f;
    float _healValueMultiplier = 25.0f;
    float _decreasingStepSize = 0.0f;
    int _decreasingStepsCount = 1;
    std::vector<std::pair<Engine::Ref<HouseController>, float>> _houseDistanceTuples;
};
} // namespace Effects
