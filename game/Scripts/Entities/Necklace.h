#pragma once
// A necklace; it carries the debuff its perks give a chance of.
#include "Scripts/Effects/DebuffType.h"
#include "Scripts/Entities/EquipmentItem.h"

class Necklace : public EquipmentItem
{
public:
    Necklace(EQUIPMENT identifier, EQUIPMENT_TYPE type, std::string nameKey, EquipmentItemState state, PerkValues perks,
             bool isForLeasing, int64_t secondsForLeasing, double cost, bool isPremShop,
             Effects::DebuffType debuffType);

    /// Makes this item EquipmentUtils.CurrentNecklace.
    void SetAsCurrentEquipment() override;
    Effects::DebuffType DebuffType() const { return _debuffType; }

private:
    Effects::DebuffType _debuffType = Effects::DebuffType::NONE;
};
