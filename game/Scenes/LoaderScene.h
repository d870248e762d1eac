#pragma once
namespace Engine
{
class Scene;
}

namespace Scenes
{
/// "MainLocationScene": the long-lived object with the data store and the game's services.
void BuildLoaderScene(Engine::Scene& scene);
} // namespace Scenes
