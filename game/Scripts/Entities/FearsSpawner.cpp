/*
 * Puts dreams and fears over randomly chosen standing houses. OnCreate reads the configuration and
 * decides once whether dreams are allowed; OnBegin then starts the repeating timer that calls
 * SpawnDream. The count of living dreams goes up at each spawn and down through the dream's
 * destroy callback, which is what lets a later timer tick spawn again.
 */
#include "Scripts/Entities/FearsSpawner.h"

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Entities/FearedDream.h"
#include "Scripts/GameTutorial/TutorHelper.h"
#include "Scripts/Setups/FearsSetup.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Utils/CitiesUtils.h"

using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

void FearsSpawner::OnCreate()
{
    const auto& config = City::GlobalConfigOrDefaults();
    _spawnFearsCooldown = config.spawnFearCooldown;
    // One lifetime serves both dreams and fears.
    _fearLifetime = config.dreamLifetime;
    _spawnDreamsCooldown = config.spawnDreamCooldown;
    _canSpawnFearedDreams = Utils::CitiesUtils::GetCountDestroyedCity() >= _destroyedCitiesToOpen && config.spawnDreams;
}

void FearsSpawner::OnBegin()
{
    // The first try comes after half a cooldown. With 15 s the tries fall at 7.5, 22.5 and 37.5 s,
    // so if a dream made at 7.5 is destroyed at 25, the next can come at 37.5.
    if (_canSpawnFearedDreams)
        ScheduleRepeating(SpawnDreamTimer, _spawnDreamsCooldown * 0.5f, _spawnDreamsCooldown, [this] { SpawnDream(); });
}

namespace
{
/// A standing house of the city at random, or null; null too while the city changes.
HouseController* RandomStandingHouse()
{
    auto* scene = SceneController::instance.Get();
    if (!scene || scene->IsCityChangingAvailable() || scene->IsCityChanging())
        return nullptr;
    auto* city = scene->GetCityController();
    if (!city)
        return nullptr;
    const auto alive = city->GetAliveHouses();
    if (alive.empty())
        return nullptr;
    // The list is known to be non-empty here, and the index relies on Range leaving out its upper
    // bound.
    return alive[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(alive.size())))];
}
} // namespace

void FearsSpawner::SpawnDream()
{
    // A refused try is simply dropped; the timer goes on and the next tick checks everything
    // afresh.
    if (_currentDreamsCount >= _maxDreamsInCity || GameTutorial::TutorHelper::Own().IsHelperActive || !_setup)
        return;
    auto* house = RandomStandingHouse();
    if (!house)
        return;
    FearedDream* dream = _setup->InstantiateFearedDream(house->transform().position(), house->NeedFlipXForFears(), 1.0f,
                                                        false, _fearLifetime);
    if (!dream)
        return;
    dream->SetSourceHouse(house);
    dream->SetHealEffect();
    Engine::Ref<FearsSpawner> self(this);
    // The dream may outlive the spawner, so the callback holds a checked reference instead of a
    // bare this. The test against zero keeps the count from going negative.
    dream->SetOnDestroyCallback([self] {
        if (auto* spawner = self.Get(); spawner && spawner->_currentDreamsCount > 0)
            --spawner->_currentDreamsCount;
    });
    Bundle bundle;
    bundle.Set(BundleKeys::GOOD_DREAM_GAMEOBJECT, Engine::Ref<Engine::GameObject>(&dream->gameObject()));
    Messenger::Broadcast(MessengerKeys::ON_DREAM_SPAWNED, std::move(bundle));
    ++_currentDreamsCount;
}

void FearsSpawner::SpawnFear()
{
    // Fears are neither counted nor held back by the tutorial helper, and no message announces
    // them.
    if (!_setup)
        return;
    auto* house = RandomStandingHouse();
    if (!house)
        return;
    if (Fear* fear = _setup->InstantiateFear(house->transform(), Fear::AnimationType::IDLE, house->NeedFlipXForFears(),
                                             1.0f, true, _fearLifetime))
        fear->SetSourceHouse(house);
}
