#pragma once
// Props that shake on a timer: each listed object's material gets its shake speed for a while, then rests.
// The shake and rest times are shared by every controller (the one created last sets them).
#include <memory>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Scripts/Setups/SoundType.h"

namespace Engine
{
class Material;
class Renderer;
} // namespace Engine

namespace Effects
{
class ShakesController;

enum class ShakeMode
{
    STANDARD = 1,
    DRAWN = 2,
};

/// One shaking prop of a controller.
class ShakedObject
{
public:
    static constexpr const char* ShakeSpeedParam = "_ShakeUvSpeed";
    static constexpr const char* HandDrawnSpeedParam = "_HandDrawnSpeed";

    float StartDelay = 0.0f;
    Engine::Ref<Engine::Renderer> Renderer;
    ShakeMode Mode = ShakeMode::STANDARD;
    SoundType Sound = SoundType::NONE;
    float Volume = 1.0f;
    Engine::Event<> OnStartShake;

    void Start(ShakesController& context, float shakeSpeed);
    Engine::Routine DoShake();
    void SetShakeSpeed(float speed) { _shakeSpeed = speed; }
    float ShakeSpeed() const { return _shakeSpeed; }
    const char* CachedParam() const { return _cachedParam; }

private:
    void SetParam(float value);

    float _startDelayTime = 0.0f;
    const char* _cachedParam = ShakeSpeedParam;
    float _shakeSpeed = 7.5f;
};

class ShakesController : public Engine::Behaviour
{
public:
    struct State
    {
        /// Seconds of rest and of shaking, shared by every controller.
        float IdleTime = 5.0f;
        float ShakeTime = 1.0f;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();

    void SetDurations(float idleSeconds, float shakeSeconds);
    void SetShakeSpeed(float speed) { _shakeSpeed = speed; }
    /// Scene data: a prop to shake (kept by the controller, which the props may not outlive).
    ShakedObject& AddShakedObject(Engine::Renderer& renderer, float startDelay, ShakeMode mode = ShakeMode::STANDARD,
                                  SoundType sound = SoundType::NONE, float volume = 1.0f);
    const std::vector<std::unique_ptr<ShakedObject>>& ShakedObjects() const { return _shakedObjects; }

protected:
    void OnCreate() override;
    void OnBegin() override;

private:
    float _idleDuration = 5.0f;
    float _shakeDuration = 1.0f;
    float _shakeSpeed = 7.5f;
    std::vector<std::unique_ptr<ShakedObject>> _shakedObjects;
};
} // namespace Effects
