/*
 * Moves a raven into the scene, lets it attack one house at a time and takes it away again.
 * OnBegin finds the city and starts both the entry and the repeating AttackHouse, which keeps its
 * target until that house is dead and then asks TakeTarget for another. Each way out, whether by
 * message, lack of a target or the end of the booster, leads through DestroyRaven, where _leaving
 * makes sure the departure starts once.
 */
#include "Scripts/Boosters/RavenController.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/Character/FireballController.h"
#include "Scripts/Character/PlayerAttackVolleys.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Effects/CrowParticle/ParticleToTarget.h"
#include "Scripts/Effects/ParticleCrowController.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

void RavenController::OnEnable() { Listen(true); }
void RavenController::OnDisable() { Listen(false); }

// _listening keeps the handlers from being added twice. Both messages lead to DestroyRaven, which
// tolerates being called again.
void RavenController::Listen(bool listen)
{
    if (listen == _listening)
        return;
    _listening = listen;
    const Messenger::BroadcastHandler leave(this, &RavenController::DestroyRaven);
    if (listen)
    {
        Messenger::AddListener(MessengerKeys::ON_LEVEL_COMPLETE, leave);
        Messenger::AddListener(MessengerKeys::ON_RAVEN_BOOSTER_FINISHED, leave);
    }
    else
    {
        Messenger::RemoveListener(MessengerKeys::ON_LEVEL_COMPLETE, leave);
        Messenger::RemoveListener(MessengerKeys::ON_RAVEN_BOOSTER_FINISHED, leave);
    }
}

void RavenController::OnBegin()
{
    // The city must be known before SpawnRaven, which picks the first target. Without a city the
    // raven still appears, but leaves at its first attack.
    if (auto* scene = SceneController::instance.Get())
        _cityController = scene->GetCityController();
    SpawnRaven();
}

void RavenController::SpawnRaven()
{
    // Starts half a unit right of and above its place, at scale 0: with the default position that
    // is from (-2.65, 1.7) to (-3.15, 1.2), growing to full size on the way.
    transform().SetPosition(_ravenPosition + Engine::Vector3{0.5f, 0.5f, 0.0f});
    transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    Engine::Tweens::Scale(transform(), Engine::Vector3{1.0f, 1.0f, 1.0f}, _apearingTime);
    Engine::Tweens::Move(transform(), _ravenPosition, _apearingTime);
    InitializeAttack();
}

// Prefers a random living ordinary house and falls back to the main house if that still stands. On
// failure _targetHouse is left empty, so no dead target is kept.
bool RavenController::TakeTarget()
{
    auto* city = _cityController.Get();
    if (!city)
    {
        _targetHouse = {};
        return false;
    }
    HouseController* house = city->GetSimpleRandomAliveHouse();
    if (!house)
    {
        house = city->GetHouse(HOUSES::MAIN_HOME);
        if (house && house->IsDead())
            house = nullptr;
    }
    _targetHouse = house;
    return house != nullptr;
}

void RavenController::InitializeAttack()
{
    if (!_targetHouse.Get())
        TakeTarget();
    // The first attack waits until the raven has arrived: with the defaults at 1.4 s, then 2.4 s,
    // 3.4 s and so on. A failed TakeTarget above needs no handling, because AttackHouse tries
    // again.
    ScheduleRepeating("AttackHouse", _apearingTime, _cooldown, [this] { AttackHouse(); });
}

void RavenController::AttackHouse()
{
    if (_leaving)
        return;
    HouseController* target = _targetHouse.Get();
    if (!target || target->GetHP() <= 0.0)
    {
        if (!TakeTarget())
        {
            DestroyRaven();
            return;
        }
        target = _targetHouse.Get();
    }
    // The crows come only with a fireball that was really spawned, and the fireball is thrown even
    // without a crow template. It starts from the raven's resting place, not from its current
    // transform.
    if (auto* volleys = Character::PlayerAttackVolleys::instance.Get())
        if (FireballController* fireball = volleys->SpawnFireball(_ravenPosition, 1))
        {
            if (_crowController)
            {
                auto& crows = Engine::Instantiate(_crowController, &target->gameObject());
                crows.transform().SetPosition(target->transform().position());
                if (auto* flock = crows.GetComponent<Effects::ParticleCrowController>())
                    flock->InitializeParticleOrderLayer(target->transform());
            }
            fireball->Setup(target, false);
        }
    // Asked after the throw, so the attack that finds the booster over still sends its fireball.
    // Without a live manager the answer is false and the raven leaves as well.
    if (!BoostersManager::IsBoosterActive(BoosterType::RAVEN))
        DestroyRaven();
}

void RavenController::DestroyRaven()
{
    if (_leaving)
        return;
    _leaving = true;
    Cancel("AttackHouse");
    const Engine::Vector3 away{_ravenPosition.x - 4.0f, _ravenPosition.y + 11.0f, _ravenPosition.z};
    // Stops an entry that is still running, whose tweens would otherwise pull against the exit
    // ones. From the default place the raven flies to (-7.15, 12.2) while growing to five times
    // its size.
    Engine::Tweens::Kill(transform());
    Engine::Tweens::Scale(transform(), Engine::Vector3{5.0f, 5.0f, 0.0f}, 2.4f);
    // The callback holds a reference that it tests, since the raven may be gone before the 2.4 s
    // are over.
    Engine::Ref<RavenController> self(this);
    Engine::Tweens::Move(transform(), away, 2.4f).OnComplete([self] {
        if (auto* raven = self.Get())
            raven->SelfDestroy();
    });
}

void RavenController::SelfDestroy()
{
    // The scale tween lasts as long as the move and may still be alive here, so it is killed
    // before its object goes.
    Engine::Tweens::Kill(transform());
    Engine::Destroy(&gameObject());
}

Engine::Template RavenController::MakeTemplate()
{
    return Engine::Template{"Raven", [](Engine::GameObject& root) {
                                root.SetLayer(Engine::Layers::IgnoreRaycast);
                                auto& body = root.AddComponent<Engine::SpriteRenderer>();
                                body.SetSprite("raven");
                                body.SetSortingOrder(320);
                                auto& raven = root.AddComponent<RavenController>();
                                raven.SetCrowTemplate(Effects::ParticleCrowController::MakeTemplate());
                            }};
}
