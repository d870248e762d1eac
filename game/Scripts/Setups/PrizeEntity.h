#pragma once
// One prize: the item it grants and what the player gets instead when the item is owned already.
#include "Engine/ConfigLoader.h"
#include "Scripts/Dialogs/PrizeType.h"
#include "Scripts/Entities/EQUIPMENT.h"

namespace Setups
{
struct PrizeEntity
{
    Dialogs::PrizeType Type = Dialogs::PrizeType::NONE;
    EQUIPMENT EquipmentId = EQUIPMENT::NONE;
    double CompensationPrice = 0.0;

    void Read(Engine::ConfigReader& reader)
    {
        reader.Field("Type", Type).Field("EquipmentId", EquipmentId).Field("CompensationPrice", CompensationPrice);
    }
    bool operator==(const PrizeEntity&) const = default;
};
} // namespace Setups
