#pragma once
// The "GlobalMap" scene: the kingdoms map built from the world-map configuration and the home base, under the
// one map camera.
#include <cstdint>
#include <span>

#include "Engine/Math.h"

namespace Engine
{
class Scene;
}

namespace Scenes
{
/// Where one city of the shipped map stands, relative to its kingdom's land centre.
struct MapCityPlace
{
    int32_t kingdomId = 0;
    int32_t cityId = 0;
    Engine::Vector2 position{};
};

/// The shipped map's city places.
std::span<const MapCityPlace> ShippedMapPlaces();
/// Builds the scene with these places (the shipped ones by default). A configured city without a place, or a
/// place naming no configured city, is logged as an error naming kingdom and city and left out.
void BuildGlobalMapScene(Engine::Scene& scene, std::span<const MapCityPlace> places);
void BuildGlobalMapScene(Engine::Scene& scene);

/// The centre of kingdom k's land (kingdoms stacked from the bottom).
Engine::Vector2 KingdomLandCentre(int index);
} // namespace Scenes
