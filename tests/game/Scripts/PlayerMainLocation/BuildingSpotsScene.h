#pragma once
// A home location with three building spots (the generator and two more), built for tests only: no scene of
// the game carries building spots. The installer comes first, then the camera controller, the base
// controller, the background, the spots with their buildings and looks, and the information panel.
#include <memory>

#include "Engine/Scene.h"
#include "Scripts/PlayerMainLocation/Entities/Buildings/PlayerBuildingsConfig.h"

namespace GameTests
{
/// The configuration the scene binds (the shipped asset unless set before the build).
void SetSpotsConfig(std::shared_ptr<PlayerMainLocation::Entities::Buildings::PlayerBuildingsConfig> config);
void BuildBuildingSpotsScene(Engine::Scene& scene);
} // namespace GameTests
