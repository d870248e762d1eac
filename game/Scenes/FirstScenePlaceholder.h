#pragma once
namespace Engine
{
class Scene;
}

namespace Scenes
{
/// The opening scene until it exists: it leads straight to "Home" without marking the opening done.
void BuildFirstScenePlaceholder(Engine::Scene& scene);
} // namespace Scenes
