/*
 * Adds a debuff type to the common equipment item and completes the wearing step:
 * EquipmentItem::Equip calls the virtual SetAsCurrentEquipment, which here makes this object the
 * current catcher in EquipmentUtils.
 */
#include "Scripts/Entities/Catcher.h"

#include "Scripts/Utils/EquipmentUtils.h"

Catcher::Catcher(EQUIPMENT identifier, EQUIPMENT_TYPE type, std::string nameKey, EquipmentItemState state,
                 PerkValues perks, bool isForLeasing, int64_t secondsForLeasing, double cost, bool isPremShop,
                 Effects::DebuffType debuffType)
    : EquipmentItem(identifier, type, std::move(nameKey), state, std::move(perks), isForLeasing, secondsForLeasing,
                    cost, isPremShop),
      _debuffType(debuffType)
{
}

void Catcher::SetAsCurrentEquipment() { Utils::EquipmentUtils::SetCurrentCatcher(this); }
