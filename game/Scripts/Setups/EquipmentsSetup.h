#pragma once
// Which skeletal attachment set shows an item on the spirit's figure (assets/config/EquipmentsSetup.json).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/ConfigAsset.h"
#include "Scripts/Entities/EQUIPMENT.h"

namespace Setups
{
class EquipmentsSetup : public Engine::ConfigAsset
{
public:
    struct Row
    {
        EQUIPMENT equipment = EQUIPMENT::NONE;
        std::string attachment;

        void Read(Engine::ConfigReader& reader);
    };

    static constexpr std::string_view AssetPath = "config/EquipmentsSetup.json";

    static EquipmentsSetup Load();
    void Read(Engine::ConfigReader& reader) override;

    /// The attachment name of the first row for that item; empty (null) when none.
    std::optional<std::string> GetAttachmentName(EQUIPMENT equipment) const;

    std::vector<Row> _equipments;
};
} // namespace Setups
