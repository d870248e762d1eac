/*
 * Declares the component that collects fog covers through AddFog and drifts them together, with
 * one shared direction and three tunable numbers.
 */
#pragma once
// The slow drift of every fog cover of the map, from 2 s after the scene starts.
#include <utility>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Scripts/GlobalMap/Fog.h"

namespace GlobalMap
{
class Fog;

class GlobalFogMover : public Engine::Behaviour
{
public:
    float movementSpeed = 0.3f;
    float movementRange = 0.3f;
    // Share of the remaining distance covered per second, not a speed in units; it softens the
    // start, when the wave is already away from zero.
    float positionTransitionSpeed = 0.3f;

    void AddFog(Fog& fog) { _fogs.emplace_back(&fog); }
    void HideFog();
    void ShowFog();
    bool IsInitialized() const { return _initialized; }
    float MovementDirection() const { return _movementDirection; }

protected:
    void OnBegin() override;
    void OnUpdate() override;

private:
    void Initialize();

    std::vector<Engine::Ref<Fog>> _fogs;
    // Resting positions that the wave is added to, so the offsets do not build up from frame to
    // frame.
    std::vector<std::pair<Engine::Ref<Fog>, Engine::Vector3>> _initialPoses;
    float _movementDirection = 1.0f;
    Engine::Vector3 _targetPosition{};
    bool _initialized = false;
};
} // namespace GlobalMap
