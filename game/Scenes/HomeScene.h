#pragma once
// The city attack scene "Home": camera, tap area, the scene controller (which builds the current city), the
// heads-up and dialogs canvases, pools and the seams of the attack's other systems.
namespace Engine
{
class Scene;
}

namespace Scenes
{
void BuildHomeScene(Engine::Scene& scene);
} // namespace Scenes
