#pragma once
#include <string>

namespace Engine
{
class Scene;
}

namespace Scenes
{
/// A scene whose content is not built yet: one object that carries the scene's name and shows it.
void BuildPlaceholderScene(Engine::Scene& scene);
} // namespace Scenes
