/*
 * Follows scene loads to keep the first raycaster and event system of the latest loaded scene,
 * which SetInputEnabled then switches. The subscription runs from OnEnable to OnDisable, and
 * _listening keeps it from being added or removed twice.
 */
#include "Scripts/Core/GameInputController.h"

#include "Engine/Application.h"
#include "Engine/EventSystem.h"
#include "Engine/Scene.h"

namespace Assets::Scripts
{
void GameInputController::OnEnable()
{
    if (_listening)
        return;
    // Kept as a member so that OnDisable removes the same delegate that was added.
    _hook = Engine::Delegate<void(Engine::Scene&)>(this, &GameInputController::OnSceneLoaded);
    Engine::Application::Current().scenes().sceneLoaded += _hook;
    _listening = true;
}

void GameInputController::OnDisable()
{
    if (!_listening)
        return;
    // The application may already be gone at shutdown; the flag is cleared either way.
    if (Engine::Application::Exists())
        Engine::Application::Current().scenes().sceneLoaded -= _hook;
    _listening = false;
}

void GameInputController::OnSceneLoaded(Engine::Scene& scene)
{
    auto raycasters = scene.FindComponents<Engine::Physics2DRaycaster>(true);
    // A scene without a raycaster empties the reference, so the previous scene's is not kept.
    _physics2DRaycaster =
        raycasters.empty() ? Engine::Ref<Engine::Physics2DRaycaster>() : Engine::Ref(raycasters.front());
    auto systems = scene.FindComponents<Engine::EventSystem>(true);
    _eventSystem = systems.empty() ? Engine::Ref<Engine::EventSystem>() : Engine::Ref(systems.front());
}

void GameInputController::SetInputEnabled(bool isEnabled)
{
    if (auto* raycaster = _physics2DRaycaster.Get())
        raycaster->SetEnabled(isEnabled);
    if (auto* system = _eventSystem.Get())
        system->SetEnabled(isEnabled);
}
} // namespace Assets::Scripts
