#pragma once
// Sends two shamans to the sides of the city from level number 21 on, each after a cool-down, and the next one
// of a side a cool-down after the last one died. A spawn that falls due while the tutorial helper shows or the
// city is changing is dropped; after sunrise nothing is spawned.
#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

class LevelProgressScrollbar;

namespace Entities
{
class ShamanController;

class ShamanSpawner : public Engine::Behaviour
{
public:
    /// The first level number with shamans.
    static constexpr int32_t FirstShamanLevelNumber = 21;
    static constexpr const char* SpawnLeftTimer = "SpawnLeftShaman";
    static constexpr const char* SpawnRightTimer = "SpawnRightShaman";

    struct Def
    {
        Engine::Template shaman;
        /// Seconds before each spawn.
        float coolDown = 12.0f;
        Engine::Vector3 leftSpawnPoint{};
        Engine::Vector3 rightSpawnPoint{};
        /// When set, fits the two spawn points (left, right) to the scene once it has started.
        std::function<void(Engine::Vector3& left, Engine::Vector3& right)> fitSpawnPoints;
    };

    ShamanSpawner() = default;
    explicit ShamanSpawner(Def def);

    void SpawnLeftShaman();
    void SpawnRightShaman();
    void DelayedLeftShamanSpawn();
    void DelayedRightShamanSpawn();
    /// Sunrise: both pending spawns cancelled, none scheduled from then on.
    void Stop();

    ShamanController* LeftShaman() const { return _leftShaman.Get(); }
    ShamanController* RightShaman() const { return _rightShaman.Get(); }
    bool IsStopped() const { return _isStopped; }
    float CoolDown() const { return _coolDown; }
    Engine::Vector3 LeftSpawnPoint() const { return _leftSpawnPoint; }
    Engine::Vector3 RightSpawnPoint() const { return _rightSpawnPoint; }

protected:
    void OnEnable() override;
    void OnBegin() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool MaySpawn() const;
    ShamanController* Spawn(Engine::Vector3 position, bool mirrored);

    Engine::Template _shaman;
    float _coolDown = 12.0f;
    Engine::Vector3 _leftSpawnPoint{};
    Engine::Vector3 _rightSpawnPoint{};
    std::function<void(Engine::Vector3&, Engine::Vector3&)> _fitSpawnPoints;
    Engine::Ref<ShamanController> _leftShaman;
    Engine::Ref<ShamanController> _rightShaman;
    Engine::Ref<LevelProgressScrollbar> _levelProgressScrollbar;
    bool _isStopped = false;
    bool _listening = false;
};
} // namespace Entities
