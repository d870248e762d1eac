#pragma once
// The world map's pieces of the meta screens: each city's passive-income badge and the shop balloon over the
// home base.
namespace Engine
{
class Scene;
class GameObject;
} // namespace Engine
namespace GlobalMap
{
class CityNode;
}

namespace Scenes
{
/// Under the city's object: "PassiveIncome" (bound to the node) with its badge "PassiveIncomeView" (inactive
/// until the city earns), a small world-space canvas above the house, clear of the stars.
void MakePassiveIncome(Engine::Scene& scene, Engine::GameObject& cityObject, GlobalMap::CityNode& node);
/// The shop balloon and the anchor it follows, looping across the upper third of the home base.
void MakePremShopBalloon(Engine::Scene& scene, Engine::GameObject& baseRoot);
} // namespace Scenes
