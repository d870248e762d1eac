#include "Scripts/Effects/Debuff.h"

#include <cmath>
#include <string>

#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/GameTutorial/TutorHelper.h"

namespace Effects
{
namespace
{
constexpr const char* TickName = "DamageHouse";
constexpr const char* EndName = "DestroyDebuff";
} // namespace

DMG_PLACE Debuff::PlaceOf(DebuffType type)
{
    switch (type)
    {
    case DebuffType::GOLDEN_FIRE:
        return DMG_PLACE::GOLDEN_FIRE;
    case DebuffType::POISON:
        return DMG_PLACE::POISON;
    default:
        return DMG_PLACE::FIRE;
    }
}

void Debuff::Setup(const Def& def)
{
    _damagePerTick = def.damagePerTick;
    _templateDamagePerTick = def.damagePerTick;
    _tickRate = def.tickRate;
    _ticksCount = def.ticksCount;
    _type = def.type;
    _dmgPlace = PlaceOf(_type);
}

void Debuff::OnCreate()
{
    _dmgPlace = PlaceOf(_type);
    if (!_particleSystem)
        _particleSystem = gameObject().GetComponentInChildren<Engine::ParticleSystem>(true);
}

Engine::ParticleSystem* Debuff::Particles() const { return _particleSystem.Get(); }

Debuff* Debuff::SetDebuff(HouseController* target)
{
    // A pooled copy keeps what the last use appended; every use starts from the template's value.
    _damagePerTick = _templateDamagePerTick;
    Cancel(TickName);
    Cancel(EndName);
    CancelDelayedReturnToPool();

    _targetHouse = target;
    _spawnDuration = _tickRate * 0.5f;
    _ticking = true;
    ScheduleRepeating(TickName, _spawnDuration, _tickRate, [this] { DamageHouse(); });
    Schedule(EndName, _spawnDuration + _ticksCount * _tickRate, [this] { DestroyDebuff(); });
    if (auto* particles = Particles())
        particles->Play(true);
    return this;
}

Debuff* Debuff::AppendDamagePerDuration(float damagePerDuration)
{
    if (!std::isfinite(damagePerDuration))
    {
        Engine::Log::Error("[Debuff] AppendDamagePerDuration: ArgumentOutOfRangeException: damagePerDuration: "
                           "Valid range: a finite number");
        return this;
    }
    if (_ticksCount <= 0.0f)
        return this; // a debuff without ticks deals nothing, appended or not
    _damagePerTick += damagePerDuration / _ticksCount;
    return this;
}

void Debuff::DamageHouse()
{
    if (GameTutorial::TutorHelper::Own().IsHelperActive)
        return;
    HouseController* house = _targetHouse.Get();
    if (!house)
    {
        // The house went with its city: nothing left to burn.
        Cancel(EndName);
        DestroyDebuff();
        return;
    }
    house->MakeHitDamage(_damagePerTick, _dmgPlace);
    if (house->GetHP() <= 0.0)
    {
        Cancel(EndName);
        DestroyDebuff();
    }
}

void Debuff::DestroyDebuff()
{
    Cancel(TickName);
    _ticking = false;
    if (auto* particles = Particles())
        particles->Stop(true, false);
    ReturnToPool(FadeDuration);
}

void Debuff::OnDisable()
{
    // Back in the pool (or the scene ends): a later use starts clean. Named invocations would go on while
    // hidden, so the ticks stop here too.
    Cancel(TickName);
    Cancel(EndName);
    _ticking = false;
    if (auto* particles = Particles())
        particles->Stop(true, true);
}
} // namespace Effects
