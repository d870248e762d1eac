#pragma once
// One decoration of a dream location: its type, location, price, damage bonus, the decoration it hangs on (NONE
// when none) and whether it was bought. Bought is kept in the data store as long 1 under "Location_upgrade_"
// + the type's name in lower case.
#include <string>

#include "Scripts/Core/SCENES_TYPE.h"
#include "Scripts/Entities/LocationUpgradeType.h"

namespace CodeBase::ApplicationLibrary::Data
{
class DataHelper;
}

class LocationUpgrade
{
public:
    static constexpr const char* Prefix = "Location_upgrade_";

    LocationUpgrade(LocationUpgradeType type, SCENES_TYPE location, double price, double damageBonus,
                    LocationUpgradeType parentUpgrade = LocationUpgradeType::NONE)
        : _type(type), _locationType(location), _price(price), _damageBonus(damageBonus), _parentUpgrade(parentUpgrade)
    {
    }
    LocationUpgrade(LocationUpgradeType type, SCENES_TYPE location, double price, bool isPurchased, double damageBonus,
                    LocationUpgradeType parentUpgrade)
        : _type(type), _isPurchased(isPurchased), _locationType(location), _price(price), _damageBonus(damageBonus),
          _parentUpgrade(parentUpgrade)
    {
    }

    LocationUpgradeType Type() const { return _type; }
    SCENES_TYPE LocationType() const { return _locationType; }
    SCENES_TYPE Location() const { return _locationType; }
    double Price() const { return _price; }
    double DamageBonus() const { return _damageBonus; }
    LocationUpgradeType ParentUpgrade() const { return _parentUpgrade; }

    bool IsPurchased() const { return _isPurchased; }
    void SetIsPurchased(bool value) { _isPurchased = value; }

    /// "Location_upgrade_" + the type's name in lower case.
    static std::string MakeNotation(LocationUpgradeType type);
    /// Bought = the stored long is not 0; the game state's store when no helper is given.
    void LoadFromDatabase(const CodeBase::ApplicationLibrary::Data::DataHelper* cachedDataHelper = nullptr);
    /// Marks it bought, stores it, pays the price (the location skill's next-level price when cachedPrice is -1)
    /// and broadcasts ON_LOCATION_UPGRADED with the record.
    void Purchase(double cachedPrice);
    /// Purchase at the computed price when the money suffices; whether it was bought.
    bool TryPurchase();

private:
    double ComputedPrice() const;

    LocationUpgradeType _type;
    bool _isPurchased = false;
    SCENES_TYPE _locationType;
    double _price;
    double _damageBonus;
    LocationUpgradeType _parentUpgrade;
};
