#pragma once
// The hall of creatures ("Hall"): ten creature places on pedestals in rows of 3, 4 and 3, the income collector
// with its collect button above the bottom menu, the scare effect, the money counter, the comics canvas and the
// dialogs canvas.
#include <span>

#include "Engine/Math.h"
#include "Scripts/Entities/CREATURES.h"

namespace Engine
{
class Scene;
}

namespace Scenes
{
/// One creature's place in the hall (world position).
struct HallPlace
{
    CREATURES creature = CREATURES::NONE;
    Engine::Vector2 position{};
};

std::span<const HallPlace> ShippedHallPlaces();
/// Throws Engine::InvalidOperationError naming the row when a place names NONE or a creature twice.
void ValidateHallPlaces(std::span<const HallPlace> places);
void BuildHallScene(Engine::Scene& scene);
void BuildHallScene(Engine::Scene& scene, std::span<const HallPlace> places);
} // namespace Scenes
