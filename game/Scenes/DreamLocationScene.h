#pragma once
// The dream locations "Asylum", "Forest" and "Vampire": a room or landscape the player furnishes with the
// decorations earned by the season's tasks, the location's canvas (home, task board, season time, location
// buttons, skill panel), the open button, the bottom menu and the dialogs.
#include <string>

#include "Engine/Math.h"
#include "Engine/Scene.h"
#include "Scripts/Core/SCENES_TYPE.h"
#include "Scripts/Entities/LocationUpgradeType.h"

namespace Scenes
{
void BuildAsylumScene(Engine::Scene& scene);
void BuildForestScene(Engine::Scene& scene);
void BuildVampireScene(Engine::Scene& scene);
void BuildDreamLocationScene(Engine::Scene& scene, SCENES_TYPE location);

/// Where decoration `index` of a location of `count` decorations stands (world units, camera at the origin).
Engine::Vector3 DecorationSpot(size_t index, size_t count);
/// The sprite of a decoration.
std::string DecorationSprite(LocationUpgradeType type);
} // namespace Scenes
