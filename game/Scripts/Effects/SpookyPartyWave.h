#pragma once
// The spooky party's wave (pool type SPOOKY_WAVE): a ring that grows from a dancing ghost and fades, damaging
// every house it touches like the fog; it goes back to its pool when grown.
#include "Engine/Ease.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/Tweens.h"
#include "Scripts/PooledObjects/PooledObject.h"

namespace Engine
{
class Material;
class ParticleSystem;
} // namespace Engine

namespace TouchEffects
{
class SpookyPartyWave : public PooledObject
{
public:
    static constexpr const char* ColorIntensityParam = "_ColorMultiplier";
    static constexpr const char* ColorTintParam = "_TintColor";

    void GetDataFromSetup();
    SpookyPartyWave& SetLevelUpped(bool levelUpped);
    bool IsLevelUpped() const { return _isLevelUpped; }
    void Emmit();
    void StopAndRelease();

    float MaxRadius() const { return _maxRadius; }
    float ExpansionDuration() const { return _expansionDuration; }

    void SetParts(Engine::ParticleSystem* particles, Engine::Material* material);
    static Engine::Template MakeTemplate();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    float _maxRadius = 5.0f;
    float _expansionDuration = 2.0f;
    Engine::Ease _expansionEase = Engine::Ease::OutQuad;
    Engine::Ease _fadeEase = Engine::Ease::InCubic;
    Engine::Color _color{0.28627452f, 0.93333334f, 1.0f, 1.0f};
    float _maxColorIntensity = 6.0f;
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::Color _baseColor = Engine::Color::white();
    Engine::Color _upgradedColor = Engine::Color::white();
    Engine::Vector3 _scaleMultiplier{1.75f, 1.0f, 1.0f};
    Engine::Ref<Engine::Material> _material;
    Engine::Tween _expansionTween;
    Engine::Tween _fadeTween;
    bool _isLevelUpped = false;
};
} // namespace TouchEffects
