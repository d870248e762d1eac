#pragma once
// The pooled wave of a tap: an expanding ring whose trigger damages every living house it touches, with a chance
// of a critical hit (the whole remaining HP of a house that is not the main house) and of an echo wave.
#include <vector>

#include "Engine/Ease.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"
#include "Scripts/PooledObjects/PooledObject.h"

namespace Engine
{
class Collider2D;
class Material;
class ParticleSystem;
class SpriteRenderer;
} // namespace Engine

class TouchWave : public PooledObject
{
public:
    static constexpr const char* ColorIntensityParam = "_ColorMultiplier";
    static constexpr const char* ColorTintParam = "_TintColor";
    /// Not read by code.
    void SetParts(Engine::ParticleSystem* particleSystem, Engine::Collider2D* collider, Engine::SpriteRenderer* ring);

    /// Radius, duration, eases, damage, colour and intensity from the attack setup and the balance.
    void GetDataFromSetup();
    /// Plays the particles and the knock, flushes the touch statistic every tenth cached touch, and expands the
    /// wave to (1.75 x radius, radius) while its intensity fades; at the end it goes back to its pool.
    void Emmit(float echoChance);
    /// Kills the wave's tweens, clears the particles, restores the rest scale and returns it to its pool.
    void StopAndRelease();
    /// True when the upgrades-map critical chance (percent) is at least a draw in [0, 100].
    static bool IsMakeCriticalDamage();
    /// A new pooled wave at the point with echo chance 0.
    void Echo(Engine::Vector3 position);
    void DisableCollider();

    double Damage() const { return _damage; }
    float MaxRadius() const { return _maxRadius; }
    float EchoChance() const { return _echoChance; }
    float ExpansionDuration() const { return _expansionDuration; }
    Engine::Vector3 ScaleMultiplier() const { return _scaleMultiplier; }
    /// What the ring adds to the picture at its current intensity, before the share of overlapping waves: the
    /// plain layer (up to 1) plus the brightening one (up to 1 more), in units of the tint's alpha.
    static float Strength(float intensity);
    /// The part of its own strength the ring draws this frame (1 when it overlaps no other wave).
    float DrawnShare() const { return _drawnShare; }

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        float _maxEchoChance = 0.0f;
        /// The waves on screen, so that overlapping rings can share one ceiling.
        std::vector<Engine::Ref<TouchWave>> _live;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Overlapping rings together never draw brighter than one fresh wave: each ring draws the share of its
    /// strength that the ceiling leaves over the summed strength of the rings it overlaps.
    void OnLateUpdate() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    float _maxRadius = 5.0f;
    float _expansionDuration = 2.0f;
    Engine::Ease _expansionEase = Engine::Ease::OutQuad;
    Engine::Ease _fadeEase = Engine::Ease::InCubic;
    double _damage = 10.0;
    Engine::Color _color{0.28627452f, 0.93333334f, 1.0f, 1.0f};
    float _maxColorIntensity = 6.0f;
    float _echoChance = 0.0f;
    Engine::Vector3 _scaleMultiplier{1.75f, 1.0f, 1.0f};
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::Ref<Engine::Collider2D> _collider;
    Engine::Ref<Engine::Material> _material;
    Engine::Ref<Engine::SpriteRenderer> _ring;
    float _drawnShare = 1.0f;
    Engine::Tween _expansionTween;
    Engine::Tween _fadeTween;
    bool _listening = false;
};
