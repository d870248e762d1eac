/*
 * Reads the building entries from the JSON asset and tells whether a condition of construction is
 * met at this moment. Reading follows the nesting of the data: the asset reads its list, an entry
 * its terms, icon and conditions. IsConditionDone stores no result but asks the scene's spots or
 * the resource balance on each call, so its answer can change between two calls.
 */
#include "Scripts/PlayerMainLocation/Entities/Buildings/PlayerBuildingsConfig.h"

#include <cmath>
#include <string>

#include "Engine/ServiceRegistry.h"
#include "Scripts/PlayerMainLocation/Entities/BuildingSpot.h"
#include "Scripts/PlayerMainLocation/Entities/PlayerMainBaseController.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace PlayerMainLocation::Entities::Buildings
{
bool ConstructCondition::IsConditionDone() const
{
    switch (ConditionType)
    {
    case ConstructConditionType::LinkedBuilding:
    {
        // With no bound controller or no spot of that type the condition counts as not met.
        auto* base = Engine::ServiceRegistry::TryGet<PlayerMainBaseController>();
        const BuildingSpot* spot = base ? base->GetBuildingSpot(LinkedBuildingType) : nullptr;
        return spot && spot->CurrentSpotState() == BuildingSpotState::Constructed;
    }
    case ConstructConditionType::Resource:
        // The fraction is dropped before the comparison: a balance of 99.9 counts as 99 and does
        // not meet a ResourceValue of 100.
        return static_cast<int64_t>(std::trunc(Utils::ResourcesUtils::GetResourceCount(ResourceType))) >= ResourceValue;
    default:
        return false;
    }
}

void ConstructCondition::Read(Engine::ConfigReader& reader)
{
    reader.Field("ConditionType", ConditionType)
        .Field("LinkedBuildingType", LinkedBuildingType)
        .Field("ResourceValue", ResourceValue)
        .Field("ResourceType", ResourceType);
}

void BuildingConfig::Read(Engine::ConfigReader& reader)
{
    std::string name;
    std::string description;
    reader.Required("BuildingType", BuildingType)
        .Field("TermName", name)
        .Field("TermDescription", description)
        .Field("Icon", Icon)
        .Field("ConstructConditions", ConstructConditions)
        .Field("ConstructTimeSeconds", ConstructTimeSeconds);
    TermName.SetTerm(name);
    TermDescription.SetTerm(description);
    // Zero passes; only a value below it stops the loading.
    if (ConstructTimeSeconds < 0)
        throw Engine::ConfigError(reader.file() + ": " + reader.pathText() +
                                  ".ConstructTimeSeconds: must not be negative");
}

PlayerBuildingsConfig PlayerBuildingsConfig::Load()
{
    PlayerBuildingsConfig config;
    config.LoadAsset(AssetPath);
    return config;
}

void PlayerBuildingsConfig::Read(Engine::ConfigReader& reader) { reader.Field("_buildingConfigs", _buildingConfigs); }

// The result points into _buildingConfigs, so it is valid only while this object lives and the
// vector stays unchanged.
const BuildingConfig* PlayerBuildingsConfig::GetBuildingConfig(PlayerBuildingType type) const
{
    for (const auto& config : _buildingConfigs)
        if (config.BuildingType == type)
            return &config;
    return nullptr;
}
} // namespace PlayerMainLocation::Entities::Buildings
