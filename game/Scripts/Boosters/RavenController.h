#pragma once
// The raven of the raven booster: it flies in beside the city, then throws a fireball at its target house every
// `_cooldown` seconds while a flock of crows converges on that house. A dead target is replaced by another living
// house, then by the main house; the raven leaves when its booster is over, when the level is complete or when
// no target is left.
#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

class CityController;
class HouseController;

class RavenController : public Engine::Behaviour
{
public:
    void SpawnRaven();
    void InitializeAttack();
    void AttackHouse();
    void DestroyRaven();
    void SelfDestroy();

    HouseController* TargetHouse() const { return _targetHouse.Get(); }
    bool IsLeaving() const { return _leaving; }
    Engine::Vector3 RavenPosition() const { return _ravenPosition; }

    // ---- Scene data ----
    void SetRavenPosition(Engine::Vector3 position) { _ravenPosition = position; }
    /// The crow flock (its root carries an Effects::ParticleCrowController).
    void SetCrowTemplate(Engine::Template crows) { _crowController = std::move(crows); }
    void SetApearingTime(float seconds) { _apearingTime = seconds; }
    void SetCooldown(float seconds) { _cooldown = seconds; }

    /// The raven as the spirit instantiates it.
    static Engine::Template MakeTemplate();

protected:
    void OnEnable() override;
    void OnBegin() override;
    void OnDisable() override;

private:
    bool TakeTarget();
    void Listen(bool listen);

    Engine::Vector3 _ravenPosition{-3.15f, 1.2f, 0.0f};
    Engine::Template _crowController;
    /// Read by nothing.
    Engine::Template _bullet;
    float _apearingTime = 1.4f;
    float _cooldown = 1.0f;
    Engine::Ref<HouseController> _targetHouse;
    Engine::Ref<CityController> _cityController;
    bool _leaving = false;
    bool _listening = false;
};
