/*
 * Ties a building to its config entry and its saved level. Setup finds the entry by type and loads
 * the level into _data; SetLevel updates the saved value and that copy together, while GetLevel
 * reads the saved value each time.
 */
#include "Scripts/PlayerMainLocation/Entities/Buildings/PlayerBuilding.h"

#include <string>

#include "ApplicationLibrary/Data/IDataService.h"
#include "Engine/Error.h"
#include "Engine/ServiceRegistry.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/PlayerMainLocation/Entities/Buildings/PlayerBuildingsConfig.h"

namespace PlayerMainLocation::Entities::Buildings
{
namespace
{
std::string LevelKey(PlayerBuildingType type)
{
    return PlayerBuilding::LevelPref + std::string(Engine::EnumName(type));
}
} // namespace

void PlayerBuilding::OnCreate() { Setup(); }

void PlayerBuilding::Setup()
{
    _playerBuildingsConfig = Engine::ServiceRegistry::TryGet<PlayerBuildingsConfig>();
    _config = _playerBuildingsConfig ? _playerBuildingsConfig->GetBuildingConfig(BuildingType) : nullptr;
    // This has to follow the config lookup, since GetLevel takes the type for its key from _config
    // when there is one.
    _data.Level = GetLevel();
    // With no config registered the building carries on with a null _config; only a config that
    // lacks this type is an error.
    if (_playerBuildingsConfig && !_config)
        throw Engine::InvalidOperationError("PlayerBuildingsConfig has no entry for the building type " +
                                            std::string(Engine::EnumName(BuildingType)));
}

int64_t PlayerBuilding::GetLevel() const
{
    const PlayerBuildingType type = _config ? _config->BuildingType : BuildingType;
    return Core::State().data.GetLong(LevelKey(type));
}

void PlayerBuilding::SetLevel(int64_t level)
{
    const PlayerBuildingType type = _config ? _config->BuildingType : BuildingType;
    Core::State().data.SetLong(LevelKey(type), level);
    _data.Level = level;
}
} // namespace PlayerMainLocation::Entities::Buildings
