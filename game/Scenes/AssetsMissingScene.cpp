/*
 * Turns an absent folder into one sentence and shows that sentence on a scene of its own. The text
 * is the only data passed from the check to the scene, and the captions are literals in the code.
 */
#include "Scenes/AssetsMissingScene.h"

#include <system_error>

#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Scenes/SceneKit.h"

namespace Scenes
{
std::string MissingAssetsProblem(const std::filesystem::path& assetsDir)
{
    std::error_code ec;
    // The overload with an error code does not throw; a path that cannot be queried gives false
    // and is reported like an absent one. The outer folder is tested first, so the message names
    // the topmost folder at fault.
    if (!std::filesystem::is_directory(assetsDir, ec))
        return "The game's assets were not found: the folder " + assetsDir.string() + " does not exist.";
    const auto config = assetsDir / "config";
    if (!std::filesystem::is_directory(config, ec))
        return "The game's assets are incomplete: the folder " + config.string() + " does not exist.";
    return {};
}

void RegisterAssetsMissing(Engine::Application& app, const std::string& problem)
{
    // The text is captured by value because the builder runs later, when the caller's string may
    // be gone.
    app.scenes().Register(ASSETS_MISSING_SCENE, 0, [problem](Engine::Scene& scene) {
        MakeMainCamera(scene, {0.06f, 0.05f, 0.12f, 1.0f});
        auto& canvas = MakeCanvas(scene, "ErrorCanvas", "Overlay", 100);
        auto& title = MakeRect(canvas, "Title", {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 220.0f}, {-80.0f, 120.0f});
        AddText(title, "Nighthaunt cannot start", 48.0f, {1.0f, 0.9f, 0.9f, 1.0f});
        auto& panel = MakeRect(canvas, "ErrorLine", {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {-60.0f, 280.0f});
        AddImage(panel, "", {0.35f, 0.0f, 0.05f, 0.85f});
        auto& text = AddText(MakeFullRect(panel, "ErrorText"), problem + " The game cannot be played without it.",
                             30.0f, {1.0f, 0.9f, 0.9f, 1.0f});
        // The sentence contains a path of unknown length, so the font may shrink from 30 down to
        // 14 to fit the panel.
        text.SetAutoSize(true);
        text.SetFontSizeMin(14.0f);
        text.SetFontSizeMax(30.0f);
    });
}
} // namespace Scenes
