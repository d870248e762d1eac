/*
 * Builds a scene with a camera, a pause controller and one starter behaviour, whose OnBegin asks
 * the scene manager for the home scene, so nothing here waits for the player.
 */
#include "Scenes/FirstScenePlaceholder.h"

#include "ApplicationLibrary/Canvas/GamePauseController.h"
#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/SCENES_TYPE.h"

namespace Scenes
{
namespace
{
class FirstScenePlaceholderStarter : public Engine::Behaviour
{
protected:
    void OnBegin() override { Core::Context::SceneManager::LoadScene(SCENES_TYPE::HOME); }
};
} // namespace

void BuildFirstScenePlaceholder(Engine::Scene& scene)
{
    MakeMainCamera(scene, {0.06f, 0.05f, 0.12f, 1.0f});
    scene.CreateObject("GamePauseController").AddComponent<GamePauseController>();
    scene.CreateObject("FirstScenePlaceholder").AddComponent<FirstScenePlaceholderStarter>();
}
} // namespace Scenes
