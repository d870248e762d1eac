/*
 * Spawns clouds on a repeating timer and gives each a random height and crossing time. MakeCloud
 * copies a template as a child of this object, and the copy's CloudController then moves and
 * removes it.
 */
#include "Scripts/Effects/CloudsController.h"

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Scripts/Effects/CloudController.h"

void CloudsController::SetSpawnPlace(Engine::Vector3 place, float yDelta)
{
    _spawnPlace = place;
    _spawnYPlaceDelta = yDelta;
}

void CloudsController::SetDurations(float minSeconds, float maxSeconds)
{
    _durationTimeMin = minSeconds;
    _durationTimeMax = maxSeconds;
}

// With the defaults, y lies between 8 and 10.
float CloudsController::RandomY() const
{
    return _spawnPlace.y + Engine::Random::Range(-_spawnYPlaceDelta, _spawnYPlaceDelta);
}

Engine::GameObject* CloudsController::MakeCloud(Engine::Vector3 position)
{
    if (_clouds.empty())
        return nullptr;
    // Only the first two templates are ever used, whatever the list holds.
    const int count = std::min<int>(2, static_cast<int>(_clouds.size()));
    // The draw gives 0 or 1; with a single template count - 1 is 0, so a 1 is pulled back to the
    // only valid index.
    const int index = std::min(Engine::Random::Range(0, 2), count - 1);
    return &Engine::Instantiate(_clouds[static_cast<size_t>(index)], position, &gameObject());
}

void CloudsController::OnBegin()
{
    // One cloud starts at x = 0, so the sky is not empty while the first one from the spawn place
    // is still arriving.
    if (auto* first = MakeCloud({0.0f, RandomY(), 0.0f}))
        if (auto* cloud = first->GetComponent<CloudController>())
            cloud->Setup(Engine::Random::Range(_durationTimeMin, _durationTimeMax));
    ScheduleRepeating(SpawnTimer, 0.0f, _timeBetweenSpace, [this] { SpawnCloud(); });
}

void CloudsController::SpawnCloud()
{
    const float crossing = Engine::Random::Range(_durationTimeMin, _durationTimeMax);
    // A template needs a CloudController: without it nothing here moves the copy or schedules its
    // removal.
    if (auto* object = MakeCloud({_spawnPlace.x, RandomY(), 0.0f}))
        if (auto* cloud = object->GetComponent<CloudController>())
            cloud->Setup(crossing);
}
