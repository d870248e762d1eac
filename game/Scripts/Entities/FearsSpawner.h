#pragma once
// Places the feared dreams of the attack scene: once three cities have fallen, one dream at a time over a random
// standing house, tried every 15 s (first after 7.5 s).
#include <memory>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Setups
{
class FearsSetup;
}
class FearedDream;

class FearsSpawner : public Engine::Behaviour
{
public:
    static constexpr const char* SpawnDreamTimer = "SpawnDream";

    void SpawnDream();
    void SpawnFear();

    /// Scene data: the templates the dreams are copied from.
    void SetSetup(std::shared_ptr<Setups::FearsSetup> setup) { _setup = std::move(setup); }
    Setups::FearsSetup* Setup() const { return _setup.get(); }
    bool CanSpawnFearedDreams() const { return _canSpawnFearedDreams; }
    int CurrentDreamsCount() const { return _currentDreamsCount; }

    int _destroyedCitiesToOpen = 3;
    int _maxDreamsInCity = 1;

protected:
    void OnCreate() override;
    void OnBegin() override;

private:
    std::shared_ptr<Setups::FearsSetup> _setup;
    float _spawnFearsCooldown = 10.0f;
    float _fearLifetime = 5.0f;
    float _spawnDreamsCooldown = 15.0f;
    bool _canSpawnFearedDreams = false;
    int _currentDreamsCount = 0;
};
