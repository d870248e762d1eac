#pragma once
// One house's hit points. The city state keeps one per house of the roster; the attack scene's house
// controllers subscribe to its events.
#include <string>

#include "Engine/Event.h"
#include "Scripts/Entities/CREATURES.h"
#include "Scripts/Entities/HOUSES.h"

namespace Assets::Scripts::Entities
{
class Building
{
public:
    /// hp = hpMax = maxHP (the roster's constructor).
    Building(double maxHP, HOUSES address, CREATURES creatures);
    /// The same as the one above; dmg is not kept.
    Building(double dmg, double maxHP, HOUSES address, CREATURES creatures);
    /// hp and hpMax set apart; dmg is not kept.
    Building(double dmg, double hp, double maxHP, HOUSES address, CREATURES creatures);

    /// Clamps to [0, hpMax] and raises OnDeath, OnResurrection or OnHPChange as the state changes.
    void SetHP(double hp);
    void MakeDamage(double dmg);
    void Heal(double addedHP);
    /// hp = hpMax - lostHP and the dead flag from it; raises no event.
    void Initialize(double lostHP);

    double GetHP() const { return _hp; }
    double GetMaxHP() const { return _hpMax; }
    void SetMaxHP(double maxHP) { _hpMax = maxHP; }
    HOUSES GetAddress() const { return _address; }
    void SetAddress(HOUSES address) { _address = address; }
    CREATURES GetCreature() const { return _creatures; }
    void SetCreature(CREATURES creature) { _creatures = creature; }
    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool GetMainHouse() const { return _isMainHouse; }
    /// Sets the flag (there is no way to clear it).
    void SetMainHouse() { _isMainHouse = true; }
    bool IsDead() const { return _isDead; }

    /// Each passes the building itself.
    Engine::Event<Building&> OnHPChange;
    Engine::Event<Building&> OnDeath;
    Engine::Event<Building&> OnResurrection;

private:
    std::string _name;
    double _hp = 0.0;
    double _hpMax = 0.0;
    HOUSES _address = HOUSES::NONE;
    CREATURES _creatures = CREATURES::NONE;
    bool _isMainHouse = false;
    bool _isDead = false;
};
} // namespace Assets::Scripts::Entities
