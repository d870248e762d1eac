#pragma once
// Small services the map's components share: interface sounds, translations and the scene's dialogs.
#include <string>
#include <string_view>

#include "Scripts/Setups/SoundType.h"

namespace Engine
{
class Transform;
class GameObject;
} // namespace Engine
namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}
class DialogsContainer;
namespace Setups
{
struct GlobalMapSceneConfig;
}

namespace GlobalMap
{
class GlobalMapServices
{
public:
    /// Plays the sound at the point through the scene's sounds manager; nothing when the scene has none.
    static void PlaySound(const Engine::Transform& point, SoundType sound, float volume = 1.0f, float pitch = 1.0f,
                          bool sameSoundsChecks = false);
    static bool IsSoundPlaying(SoundType sound);
    static std::string Translate(std::string_view term);
    /// The scene's dialog container, or null.
    static ::DialogsContainer* Dialogs();
    /// A message dialog under the dialog root, with the lock icon; nothing without a dialog container.
    static void ShowLockedMessage(const std::string& header, const std::string& message);
    /// The map scene's settings: the one set here, else the context's asset, else the class defaults.
    static const Setups::GlobalMapSceneConfig& SceneConfig();
    /// Overrides the context's asset (tests, tools); null goes back to it.
    static void SetSceneConfig(const Setups::GlobalMapSceneConfig* config) { _sceneConfig = config; }

private:
    static inline const Setups::GlobalMapSceneConfig* _sceneConfig = nullptr;
};
} // namespace GlobalMap
