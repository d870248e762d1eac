/*
 * Passes the common item data on to EquipmentItem and keeps only the reload time itself.
 */
#include "Scripts/Entities/Staff.h"

#include "Scripts/Utils/EquipmentUtils.h"

Staff::Staff(EQUIPMENT identifier, EQUIPMENT_TYPE type, std::string nameKey, EquipmentItemState state, PerkValues perks,
             bool isForLeasing, int64_t secondsForLeasing, double cost, float reloadTime, bool isPremShop)
    : EquipmentItem(identifier, type, std::move(nameKey), state, std::move(perks), isForLeasing, secondsForLeasing,
                    cost, isPremShop),
      _reloadTime(reloadTime)
{
}

// Hands over a pointer to this object, so the current staff is this instance.
void Staff::SetAsCurrentEquipment() { Utils::EquipmentUtils::SetCurrentStaff(this); }
