/*
 * Reads rows pairing an item with an attachment name and finds one by scanning them in file order;
 * nothing here rejects duplicates, so a second row for an item is never reached.
 */
#include "Scripts/Setups/EquipmentsSetup.h"

namespace Setups
{
void EquipmentsSetup::Row::Read(Engine::ConfigReader& reader)
{
    reader.Field("equipment", equipment).Field("attachment", attachment);
}

EquipmentsSetup EquipmentsSetup::Load()
{
    EquipmentsSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void EquipmentsSetup::Read(Engine::ConfigReader& reader) { reader.Field("_equipments", _equipments); }

std::optional<std::string> EquipmentsSetup::GetAttachmentName(EQUIPMENT equipment) const
{
    for (const auto& row : _equipments)
        if (row.equipment == equipment)
            return row.attachment;
    return std::nullopt;
}
} // namespace Setups
