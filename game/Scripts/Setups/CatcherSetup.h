#pragma once
// The dream catcher catalogue (assets/config/CatcherSetup.json); Utils::EquipmentUtils builds its items from it.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/ConfigAsset.h"
#include "Scripts/Effects/DebuffType.h"
#include "Scripts/Entities/EQUIPMENT.h"
#include "Scripts/Entities/PerkPair.h"

namespace Setups
{
struct CatcherStruct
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

class CatcherSetup : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/CatcherSetup.json";

    static CatcherSetup Load();
    void Read(Engine::ConfigReader& reader) override;

    const std::vector<CatcherStruct>& GetCatchers() const { return catcher; }

    std::vector<CatcherStruct> catcher;
};
} // namespace Setups
