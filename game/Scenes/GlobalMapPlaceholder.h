#pragma once
#include <memory>

namespace Engine
{
class Scene;
}
namespace GlobalMap
{
class GlobalMapCity;
}

namespace Scenes
{
/// The world map until it exists: starts the attack on the first city, in kingdom order, that has never been
/// destroyed (else the last city) and loads "Home".
void BuildGlobalMapPlaceholder(Engine::Scene& scene);
/// That city (null when the world map has none).
std::shared_ptr<GlobalMap::GlobalMapCity> NextCityToAttack();
} // namespace Scenes
