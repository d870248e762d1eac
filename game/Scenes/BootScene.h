#pragma once
namespace Engine
{
class Scene;
}

namespace Scenes
{
/// Build index 0: downloads the content packs, then opens the loader scene.
void BuildBootScene(Engine::Scene& scene);
} // namespace Scenes
