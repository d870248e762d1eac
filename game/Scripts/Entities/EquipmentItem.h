#pragma once
// One piece of the spirit's equipment: its identifier, kind, state, price and perk values. Staff, Necklace and
// Catcher derive from it; the catalogues of Utils::EquipmentUtils own every item.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "Engine/Event.h"
#include "Scripts/Entities/EQUIPMENT.h"
#include "Scripts/Entities/EQUIPMENT_TYPE.h"
#include "Scripts/Entities/EquipmentItemState.h"
#include "Scripts/Entities/PerkValues.h"

class EquipmentItem
{
public:
    EquipmentItem() = default;
    EquipmentItem(EQUIPMENT identifier, EQUIPMENT_TYPE type, std::string nameKey, EquipmentItemState state,
                  PerkValues perks, bool isForLeasing, int64_t leasingSeconds, double cost, bool isPrem);
    virtual ~EquipmentItem() = default;

    EquipmentItem(const EquipmentItem&) = delete;
    EquipmentItem& operator=(const EquipmentItem&) = delete;

    /// Makes this item the worn one of its kind (the switch of EquipmentUtils). Nothing in the base.
    virtual void SetAsCurrentEquipment() {}

    /// LOCKED -> AVAILABLE; other states unchanged; nothing is stored.
    void Open();
    /// Wears the item: the switch, the rent timer of a leased item, analytics, REFRESH_PLAYER_VIEW.
    void Equip();
    /// Only an EQUIPPED item: AVAILABLE, then OnUnequipped. Nothing is stored here.
    void Unequip();
    /// Equips and pays Cost when the money covers it; false and nothing changes otherwise.
    bool TryBuyAndEquip();

    double GetPerkValue(PerkType perkType, double defaultValue) const;
    /// The value of the first perk kind of the list (in list order) that the item has, else defaultValue.
    double GetPerkValue(std::span<const PerkType> possiblePerkTypes, double defaultValue) const;
    double GetPerkValue(std::initializer_list<PerkType> possiblePerkTypes, double defaultValue) const
    {
        return GetPerkValue(std::span<const PerkType>(possiblePerkTypes.begin(), possiblePerkTypes.size()),
                            defaultValue);
    }
    /// Once per perk, in the order the item's row lists them.
    void ForeachPerk(const std::function<void(PerkType, double)>& action) const;
    const PerkValues& perks() const { return _perks; }

    EQUIPMENT Identifier() const { return _identifier; }
    EQUIPMENT_TYPE Type() const { return _type; }
    const std::string& NameKey() const { return _nameKey; }
    EquipmentItemState State() const { return _state; }
    void SetState(EquipmentItemState state) { _state = state; }
    double Cost() const { return _cost; }
    int64_t leasingSeconds() const { return _leasingSeconds; }
    bool IsForLeasing() const { return _isForLeasing; }
    bool IsPremShop() const { return _isPremShop; }

    /// Raised after Unequip; the item views refresh on it.
    Engine::Event<> OnUnequipped;

private:
    EQUIPMENT _identifier = EQUIPMENT::NONE;
    EQUIPMENT_TYPE _type = EQUIPMENT_TYPE::NONE;
    std::string _nameKey;
    EquipmentItemState _state = EquipmentItemState::LOCKED;
    PerkValues _perks;
    double _cost = 0.0;
    int64_t _leasingSeconds = 150;
    bool _isForLeasing = false;
    bool _isPremShop = false;
};
