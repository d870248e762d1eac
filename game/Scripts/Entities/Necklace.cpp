/*
 * Builds a necklace from the common equipment data plus its debuff, and equips it through
 * EquipmentUtils.
 */
#include "Scripts/Entities/Necklace.h"

#include "Scripts/Utils/EquipmentUtils.h"

Necklace::Necklace(EQUIPMENT identifier, EQUIPMENT_TYPE type, std::string nameKey, EquipmentItemState state,
                   PerkValues perks, bool isForLeasing, int64_t secondsForLeasing, double cost, bool isPremShop,
                   Effects::DebuffType debuffType)
    : EquipmentItem(identifier, type, std::move(nameKey), state, std::move(perks), isForLeasing, secondsForLeasing,
                    cost, isPremShop),
      _debuffType(debuffType)
{
}

// Passes a pointer to this very item, not a copy, so the current necklace is this object.
void Necklace::SetAsCurrentEquipment() { Utils::EquipmentUtils::SetCurrentNecklace(this); }
