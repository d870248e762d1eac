#pragma once
// The necklace catalogue (assets/config/NecklaceSetup.json); Utils::EquipmentUtils builds its items from it.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/ConfigAsset.h"
#include "Scripts/Effects/DebuffType.h"
#include "Scripts/Entities/EQUIPMENT.h"
#include "Scripts/Entities/PerkPair.h"

namespace Setups
{
struct NecklaceStruct
{
    EQUIPMENT identifier = EQUIPMENT::NONE;
    std::string nameId;
    double cost = 0.0;
    float speed = 0.0f;
    bool isForLeasing = false;
    int64_t leasingSeconds = 0;
    bool isPremShop = false;
    Effects::DebuffType debuffType = Effects::DebuffType::NONE;
    std::vector<PerkPair> perks;

    void Read(Engine::ConfigReader& reader);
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
