#pragma once
// Sends clouds across the sky behind the city, one every so often, each a copy of one of its first two
// templates.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Scene.h"

class CloudsController : public Engine::Behaviour
{
public:
    static constexpr const char* SpawnTimer = "SpawnCloud";

    void SpawnCloud();

    /// Scene data.
    void SetSpawnPlace(Engine::Vector3 place, float yDelta);
    void SetDurations(float minSeconds, float maxSeconds);
    void SetTimeBetween(float seconds) { _timeBetweenSpace = seconds; }
    void SetClouds(std::vector<Engine::Template> clouds) { _clouds = std::move(clouds); }

protected:
    void OnBegin() override;

private:
    float RandomY() const;
    Engine::GameObject* MakeCloud(Engine::Vector3 position);

    Engine::Vector3 _spawnPlace{9.0f, 9.0f, 0.0f};
    float _spawnYPlaceDelta = 1.0f;
    float _durationTimeMin = 40.0f;
    float _durationTimeMax = 60.0f;
    std::vector<Engine::Template> _clouds;
    float _timeBetweenSpace = 12.0f;
};
