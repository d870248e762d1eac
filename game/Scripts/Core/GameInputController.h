#pragma once
// The global input switch: turns the current scene's 2D physics raycaster and event system on and off.
#include "Engine/Behaviour.h"
#include "Engine/Delegate.h"
#include "Engine/Object.h"

namespace Engine
{
class Scene;
class EventSystem;
class Physics2DRaycaster;
} // namespace Engine

namespace Assets::Scripts
{
class GameInputController : public Engine::Behaviour
{
public:
    /// Enables or disables the kept raycaster and event system (each only when present).
    void SetInputEnabled(bool isEnabled);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneLoaded(Engine::Scene& scene);

    Engine::Ref<Engine::Physics2DRaycaster> _physics2DRaycaster;
    Engine::Ref<Engine::EventSystem> _eventSystem;
    Engine::Delegate<void(Engine::Scene&)> _hook;
    bool _listening = false;
};
} // namespace Assets::Scripts
