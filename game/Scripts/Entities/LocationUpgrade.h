#pragma once
// One decoration of a dream location: its type, location, price, damage bonus, the decoration it hangs on (NONE
// when none) and whether it was bought.
#include "Scripts/Core/SCENES_TYPE.h"
#include "Scripts/Entities/LocationUpgradeType.h"

class LocationUpgrade
{
public:
    LocationUpgrade(LocationUpgradeType type, SCENES_TYPE location, double price, double damageBonus,
                    LocationUpgradeType parentUpgrade = LocationUpgradeType::NONE)
        : _type(type), _location(location), _price(price), _damageBonus(damageBonus), _parentUpgrade(parentUpgrade)
    {
    }

    LocationUpgradeType Type() const { return _type; }
    SCENES_TYPE Location() const { return _location; }
    double Price() const { return _price; }
    double DamageBonus() const { return _damageBonus; }
    LocationUpgradeType ParentUpgrade() const { return _parentUpgrade; }

    bool IsPurchased() const { return _isPurchased; }
    void SetIsPurchased(bool value) { _isPurchased = value; }

private:
    LocationUpgradeType _type;
    bool _isPurchased = false;
    SCENES_TYPE _location;
    double _price;
    double _damageBonus;
    LocationUpgradeType _parentUpgrade;
};
