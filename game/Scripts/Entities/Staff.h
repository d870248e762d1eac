#pragma once
// A staff: the item the spirit attacks with; its fireballs take the look of the worn staff.
#include "Scripts/Entities/EquipmentItem.h"

class Staff : public EquipmentItem
{
public:
    Staff(EQUIPMENT identifier, EQUIPMENT_TYPE type, std::string nameKey, EquipmentItemState state, PerkValues perks,
          bool isForLeasing, int64_t secondsForLeasing, double cost, float reloadTime, bool isPremShop);

    /// Makes this staff EquipmentUtils.CurrentStaff.
    void SetAsCurrentEquipment() override;
    float GetReloadTime() const { return _reloadTime; }

private:
    float _reloadTime = 0.4f;
};
