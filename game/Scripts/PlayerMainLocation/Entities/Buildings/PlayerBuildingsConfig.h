#pragma once
// The building types of the home location's spots (assets/config/PlayerBuildingsConfig.json): per type its name
// and description terms, icon, the conditions of construction (a resource balance or another constructed
// building) and the construction time.
#include <cstdint>
#include <string_view>
#include <vector>

#include "ApplicationLibrary/View/CustomTermView.h"
#include "Engine/ConfigAsset.h"
#include "Scripts/PlayerMainLocation/Entities/Buildings/PlayerBuildingType.h"
#include "Scripts/Utils/ResourceType.h"

namespace PlayerMainLocation::Entities::Buildings
{
#define NH_CONSTRUCT_CONDITION_TYPE(X) X(None, 0) X(Resource, 1) X(LinkedBuilding, 2)
NH_ENUM(ConstructConditionType, int32_t, NH_CONSTRUCT_CONDITION_TYPE)

/// One condition of construction.
struct ConstructCondition
{
    ConstructConditionType ConditionType = ConstructConditionType::None;
    PlayerBuildingType LinkedBuildingType = PlayerBuildingType::None;
    int64_t ResourceValue = 0;
    Utils::ResourceType ResourceType = Utils::ResourceType::MONEY;

    /// LinkedBuilding: the scene's spot of that type exists and is constructed. Resource: the balance, whole
    /// toward zero, is at least ResourceValue. None: never.
    bool IsConditionDone() const;
    void Read(Engine::ConfigReader& reader);
};

struct BuildingConfig
{
    PlayerBuildingType BuildingType = PlayerBuildingType::None;
    CustomTermView TermName;
    CustomTermView TermDescription;
    Engine::SpriteRef Icon;
    std::vector<ConstructCondition> ConstructConditions;
    int64_t ConstructTimeSeconds = 0;

    void Read(Engine::ConfigReader& reader);
};

class PlayerBuildingsConfig : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/PlayerBuildingsConfig.json";

    /// The asset; a malformed file or field (a negative construction time included) throws Engine::ConfigError
    /// naming the file and the field.
    static PlayerBuildingsConfig Load();
    void Read(Engine::ConfigReader& reader) override;

    /// The first entry of that type, null when none.
    const BuildingConfig* GetBuildingConfig(PlayerBuildingType type) const;

    std::vector<BuildingConfig> _buildingConfigs;
};
} // namespace PlayerMainLocation::Entities::Buildings
