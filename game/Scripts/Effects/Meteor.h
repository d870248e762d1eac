#pragma once
// A meteor: it waits 5 to 15 s, streaks across the sky from the top with its tail behind it while it fades, and
// starts again once it leaves the sky. It never moves slower sideways than its exclusion.
#include "Scripts/Effects/Star.h"

namespace Assets::Scripts::Effects
{
class Meteor : public Star
{
public:
    static constexpr const char* MoveTimer = "Move";

    /// Rotation about the view axis that turns a sprite's up towards `forward` (degrees).
    static float LookRotation2D(Engine::Vector3 forward);

    void Move();
    void SetLowSpeedExclusion(float value) { _lowSpeedExclusion = value; }
    void SetSpawnDelayRange(Range range) { _spawnDelayRange = range; }
    bool IsStopped() const { return _isStopped; }
    float CurrentSpawnDelay() const { return _currentSpawnDelay; }

protected:
    void OnEnable() override {}
    void OnBegin() override;
    void OnUpdate() override;

    Engine::Vector2 GetSelfSpeed() override;
    bool IsOffScreen() const override;
    void Restart() override;
    void Blinking() override;

private:
    float _fadeDuration = 10.0f;
    float _lowSpeedExclusion = 1.0f;
    bool _isStopped = true;
    bool _isFaded = false;
    Range _spawnDelayRange{5.0f, 15.0f};
    Engine::Vector2 _spawnConstraints{2.5f, 10.0f};
    float _currentSpawnDelay = 0.0f;
    float _forceFadeDuration = 0.25f;
    Engine::Vector3 _cachedVelocity{0.0f, 0.0f, 1.0f};
    Engine::Sequence _fadeSequence;
};
} // namespace Assets::Scripts::Effects
