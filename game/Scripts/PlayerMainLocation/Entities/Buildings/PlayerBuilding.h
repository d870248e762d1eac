#pragma once
// The building on a building spot: its type (scene data), its configuration and its level record.
#include <cstdint>

#include "Engine/Behaviour.h"
#include "Scripts/PlayerMainLocation/Entities/Buildings/PlayerBuildingType.h"

namespace PlayerMainLocation::Entities::Buildings
{
struct BuildingConfig;
class PlayerBuildingsConfig;

/// The level record of a building.
struct PlayerBuildingData
{
    int64_t Level = 0;
};

class PlayerBuilding : public Engine::Behaviour
{
public:
    static constexpr const char* LevelPref = "_Level";

    PlayerBuildingType BuildingType = PlayerBuildingType::None;

    /// Its entry of the configuration; null until the scene starts or when the type has none.
    const BuildingConfig* Config() const { return _config; }
    /// Long "_Level" + the type's name.
    int64_t GetLevel() const;
    void SetLevel(int64_t level);
    const PlayerBuildingData& data() const { return _data; }
    /// Takes the configuration bound in the service registry and the stored level.
    void Setup();

protected:
    void OnCreate() override;

private:
    const PlayerBuildingsConfig* _playerBuildingsConfig = nullptr;
    const BuildingConfig* _config = nullptr;
    PlayerBuildingData _data;
};
} // namespace PlayerMainLocation::Entities::Buildings
