/*
 * Gives necklaces a row type of their own and a config asset that keeps them in a list.
 */
#pragma once
// The necklace catalogue (assets/config/NecklaceSetup.json); Utils::EquipmentUtils builds its items from it.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/ConfigAsset.h"
#include "Scripts/Setups/DebuffItemStruct.h"

namespace Setups
{
// Adds no fields; all data and reading come from the base.
struct NecklaceStruct : DebuffItemStruct
{
};

class NecklaceSetup : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/NecklaceSetup.json";

    static NecklaceSetup Load();
    void Read(Engine::ConfigReader& reader) override;

    const std::vector<NecklaceStruct>& GetNecklaces() const { return necklaces; }

    std::vector<NecklaceStruct> necklaces;
};
} // namespace Setups
