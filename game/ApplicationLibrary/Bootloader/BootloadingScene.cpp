/*
 * Fades the boot title in on creation and, on request, starts an asynchronous load of
 * GameSceneName. A file-wide flag and one shared delegate tie the request to the sceneLoaded
 * event, so success is logged even if this component has gone by then.
 */
#include "ApplicationLibrary/Bootloader/BootloadingScene.h"

#include "ApplicationLibrary/Bootloader/BootObject.h"
#include "Engine/Application.h"
#include "Engine/Log.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Ui/Text.h"

namespace CodeBase::ApplicationLibrary::Bootloader
{
namespace
{
/// Waits for the loader scene to arrive, whoever is left to see it.
bool g_loadPending = false;
Engine::Delegate<void(Engine::Scene&)>& LoadedHook()
{
    static Engine::Delegate<void(Engine::Scene&)> hook([](Engine::Scene& scene) {
        if (g_loadPending && scene.name() == BootloadingScene::GameSceneName)
        {
            g_loadPending = false;
            Engine::Log::Info("Success loading scene");
        }
    });
    return hook;
}
} // namespace

void BootloadingScene::OnCreate()
{
    if (_bootObject && _bootObject->title_image())
        Engine::Tweens::Fade(*_bootObject->title_image(), 1.0f, 2.0f).SetEase(Engine::Ease::Linear);
}

void BootloadingScene::LoadGameScene()
{
    auto& scenes = Engine::Application::Current().scenes();
    if (!g_loadPending)
    {
        // The same static delegate is removed before it is added, so repeated loads do not pile up
        // subscriptions.
        scenes.sceneLoaded -= LoadedHook();
        scenes.sceneLoaded += LoadedHook();
    }
    // Set before the load starts, so a load that finished inside the call would still be logged.
    g_loadPending = true;
    _sceneHandle = scenes.LoadSceneAsync(GameSceneName);
}
} // namespace CodeBase::ApplicationLibrary::Bootloader
