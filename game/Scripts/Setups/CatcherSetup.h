#pragma once
// The dream catcher catalogue (assets/config/CatcherSetup.json); Utils::EquipmentUtils builds its items from it.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/ConfigAsset.h"
#include "Scripts/Setups/DebuffItemStruct.h"

namespace Setups
{
struct CatcherStruct : DebuffItemStruct
{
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
