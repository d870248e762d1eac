/*
 * Routes damage and healing through SetHP, which clamps the value and picks the event. Each event
 * is raised after the hit points and the dead flag are updated, so a handler reads the new state.
 */
#include "Scripts/Entities/Building.h"

#include <cmath>

#include "Engine/Log.h"

namespace Assets::Scripts::Entities
{
Building::Building(double maxHP, HOUSES address, CREATURES creatures)
    : _hp(maxHP), _hpMax(maxHP), _address(address), _creatures(creatures)
{
}

Building::Building(double /*dmg*/, double maxHP, HOUSES address, CREATURES creatures)
    : Building(maxHP, address, creatures)
{
}

Building::Building(double /*dmg*/, double hp, double maxHP, HOUSES address, CREATURES creatures)
    : _hp(hp), _hpMax(maxHP), _address(address), _creatures(creatures)
{
}

void Building::SetHP(double hp)
{
    // Comparisons with NaN are false, so it would slip past both limits below and be stored.
    if (std::isnan(hp))
    {
        Engine::Log::Error("[Building] a hit-point value that is not a number was refused");
        return;
    }
    if (hp <= 0.0)
    {
        _hp = 0.0;
        // With 30 points, 50 damage gives -20, stored as 0; a further hit on the dead house ends
        // here without a second OnDeath.
        if (_isDead)
            return;
        _isDead = true;
        OnDeath.Invoke(*this);
        return;
    }
    if (hp >= _hpMax)
    {
        // Kept so that healing a full, living house raises nothing.
        double previous = _hp;
        _hp = _hpMax;
        if (_isDead)
        {
            _isDead = false;
            OnResurrection.Invoke(*this);
        }
        else if (_hpMax > previous)
            OnHPChange.Invoke(*this);
        return;
    }
    _hp = hp;
    if (_isDead)
    {
        _isDead = false;
        OnResurrection.Invoke(*this);
    }
    else
        OnHPChange.Invoke(*this);
}

void Building::MakeDamage(double dmg) { SetHP(_hp - dmg); }

void Building::Heal(double addedHP) { SetHP(_hp + addedHP); }

void Building::Initialize(double lostHP)
{
    _hp = _hpMax - lostHP;
    _isDead = _hp <= 0.0;
}
} // namespace Assets::Scripts::Entities
