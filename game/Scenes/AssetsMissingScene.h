#pragma once
// What the program shows when the game's assets are not where it looked: the game cannot be played without its
// configuration, so instead of an empty city it shows why, naming the folder.
#include <filesystem>
#include <string>

namespace Engine
{
class Application;
}

namespace Scenes
{
inline constexpr const char* ASSETS_MISSING_SCENE = "AssetsMissing";

/// Empty when the assets folder and its configuration folder are there; else the sentence that says which
/// folder is missing.
std::string MissingAssetsProblem(const std::filesystem::path& assetsDir);
/// Registers the one scene of such a run (build index 0): the problem in words, over a dark screen. The texts
/// cannot come from the translation tables, which live in the missing folder.
void RegisterAssetsMissing(Engine::Application& app, const std::string& problem);
} // namespace Scenes
