#pragma once
// The world map's interface: its canvas with the cinema button (top right, inside the safe area), the panel of
// owned booster counts (top left) and the bottom menu.
namespace Engine
{
class Scene;
}
class GlobalMapCanvas;

namespace Scenes
{
GlobalMapCanvas& MakeMapWidgets(Engine::Scene& scene);
}
