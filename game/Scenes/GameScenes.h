#pragma once
// Registers the game's scenes with the engine.
namespace Engine
{
class Application;
}

namespace Scenes
{
inline constexpr const char* BOOT_SCENE = "Boot";
inline constexpr const char* LOADER_SCENE = "MainLocationScene";

/// Registers every scene builder; build index 0 is the boot scene.
void RegisterAll(Engine::Application& app);
} // namespace Scenes
