/*
 * Runs two separate spawn loops, one per side, that share the cool-down, the template and the stop
 * flag. OnBegin starts a named timer for each side; the timer spawns a shaman and subscribes to
 * its OnDestroyEvent, and that event schedules the same timer again. A side therefore has its next
 * spawn scheduled only after its shaman is gone. ON_SUNRISE reaches Stop through the Messenger
 * while the component is enabled, and ends both loops.
 */
#include "Scripts/Entities/ShamanSpawner.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Text.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Entities/ShamanController.h"
#include "Scripts/GameTutorial/TutorHelper.h"
#include "Scripts/LevelProgressScrollbar.h"
#include "Scripts/Utils/GlobalMapUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace Entities
{
ShamanSpawner::ShamanSpawner(Def def)
    : _shaman(std::move(def.shaman)), _coolDown(def.coolDown), _leftSpawnPoint(def.leftSpawnPoint),
      _rightSpawnPoint(def.rightSpawnPoint), _fitSpawnPoints(std::move(def.fitSpawnPoints))
{
}

void ShamanSpawner::OnEnable()
{
    // The flag pairs each AddListener with one RemoveListener, so a repeated enable cannot make
    // Stop run twice per sunrise.
    if (_listening)
        return;
    Messenger::AddListener(MessengerKeys::ON_SUNRISE, Messenger::BroadcastHandler(this, &ShamanSpawner::Stop));
    _listening = true;
}

void ShamanSpawner::OnDisable()
{
    if (!_listening)
        return;
    Messenger::RemoveListener(MessengerKeys::ON_SUNRISE, Messenger::BroadcastHandler(this, &ShamanSpawner::Stop));
    _listening = false;
}

void ShamanSpawner::OnBegin()
{
    // Fitted before the level check and before the timers, so the getters give the fitted points
    // even on levels without shamans.
    if (_fitSpawnPoints)
        _fitSpawnPoints(_leftSpawnPoint, _rightSpawnPoint);
    // The id counts from 0 and the level number from 1: id 19 is level 20 and returns here, id 20
    // is level 21 and goes on.
    if (Utils::GlobalMapUtils::CurrentLevelGlobalId() + 1 < FirstShamanLevelNumber)
        return;
    if (Engine::Scene* scene = gameObject().scene())
        _levelProgressScrollbar = scene->FindComponent<LevelProgressScrollbar>();
    Schedule(SpawnLeftTimer, _coolDown, [this] { SpawnLeftShaman(); });
    Schedule(SpawnRightTimer, _coolDown, [this] { SpawnRightShaman(); });
}

// A shaman may outlive the spawner, so its event must not keep a handler that points to this
// object.
void ShamanSpawner::OnDestroy()
{
    if (ShamanController* left = _leftShaman.Get())
        left->OnDestroyEvent.Remove({this, &ShamanSpawner::DelayedLeftShamanSpawn});
    if (ShamanController* right = _rightShaman.Get())
        right->OnDestroyEvent.Remove({this, &ShamanSpawner::DelayedRightShamanSpawn});
}

// Asked when a timer fires, not when it is set. Without a SceneController the city checks are
// passed over and spawning is allowed.
bool ShamanSpawner::MaySpawn() const
{
    if (_isStopped || GameTutorial::TutorHelper::Own().IsHelperActive)
        return false;
    const SceneController* scene = SceneController::instance.Get();
    return !scene || (!scene->IsCityChangingAvailable() && !scene->IsCityChanging());
}

ShamanController* ShamanSpawner::Spawn(Engine::Vector3 position, bool mirrored)
{
    if (!_shaman)
        return nullptr;
    Engine::GameObject& object = Engine::Instantiate(_shaman, position, nullptr);
    if (mirrored)
    {
        // Turned half round about y: it faces the other way.
        Engine::Vector3 scale = object.transform().localScale();
        // Negating x mirrors the object and keeps its size: a scale of 1.5 becomes -1.5.
        scale.x = -scale.x;
        object.transform().SetLocalScale(scale);
    }
    // Null when the object has no ShamanController, so callers test the result before they
    // subscribe.
    ShamanController* shaman = object.GetComponent<ShamanController>();
    if (shaman)
        shaman->Initialize(position, _levelProgressScrollbar.Get());
    return shaman;
}

void ShamanSpawner::SpawnLeftShaman()
{
    // A refusal schedules nothing: the loop of this side goes on only from the death of a spawned
    // shaman.
    if (!MaySpawn())
        return;
    ShamanController* shaman = Spawn(_leftSpawnPoint, true);
    _leftShaman = shaman;
    if (shaman)
        shaman->OnDestroyEvent.Add({this, &ShamanSpawner::DelayedLeftShamanSpawn});
}

void ShamanSpawner::SpawnRightShaman()
{
    if (!MaySpawn())
        return;
    ShamanController* shaman = Spawn(_rightSpawnPoint, false);
    _rightShaman = shaman;
    if (shaman)
        shaman->OnDestroyEvent.Add({this, &ShamanSpawner::DelayedRightShamanSpawn});
}

// Runs from the shaman's OnDestroyEvent. It reuses the timer name of OnBegin, which lets Stop
// cancel it.
void ShamanSpawner::DelayedLeftShamanSpawn()
{
    if (!_isStopped)
        Schedule(SpawnLeftTimer, _coolDown, [this] { SpawnLeftShaman(); });
}

void ShamanSpawner::DelayedRightShamanSpawn()
{
    if (!_isStopped)
        Schedule(SpawnRightTimer, _coolDown, [this] { SpawnRightShaman(); });
}

void ShamanSpawner::Stop()
{
    // The flag blocks spawns asked for later, while the two cancels remove those already waiting.
    // Shamans already in the city are left alone.
    _isStopped = true;
    Cancel(SpawnLeftTimer);
    Cancel(SpawnRightTimer);
}
} // namespace Entities
