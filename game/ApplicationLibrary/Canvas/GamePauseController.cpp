/*
 * Turns bus messages into changes of the global time scale while the component is enabled.
 * OnEnable subscribes and OnDisable undoes exactly that, using its own record of the keys and of
 * the scene hook.
 */
#include "ApplicationLibrary/Canvas/GamePauseController.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Application.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"

using CodeBase::ApplicationLibrary::Common::Messenger;

namespace
{
// One handler, built on first use and shared by all controllers, so removal passes the same
// delegate that was added.
const Messenger::BroadcastHandler& PauseHandler()
{
    static const Messenger::BroadcastHandler handler(&GamePauseController::Pause);
    return handler;
}
const Messenger::BroadcastHandler& ResumeHandler()
{
    static const Messenger::BroadcastHandler handler(&GamePauseController::Resume);
    return handler;
}
} // namespace

// The scale is set outright and pauses are not counted: one Resume ends any number of them.
void GamePauseController::Pause() { Engine::Time::SetTimeScale(0.0f); }
void GamePauseController::Resume() { Engine::Time::SetTimeScale(1.0f); }

void GamePauseController::OnEnable()
{
    for (auto key : _pauseTriggerEvents)
        Messenger::AddListener(key, PauseHandler());
    for (auto key : _resumeTriggerEvents)
        Messenger::AddListener(key, ResumeHandler());
    // The public lists can change while the component is enabled, so OnDisable works from these
    // copies.
    _subscribedPause = _pauseTriggerEvents;
    _subscribedResume = _resumeTriggerEvents;
    if (_resumeOnLoadScene && Engine::Application::Exists())
    {
        _hook = Engine::Delegate<void(Engine::Scene&)>(this, &GamePauseController::OnSceneLoaded);
        Engine::Application::Current().scenes().sceneLoaded += _hook;
        _hooked = true;
    }
}

void GamePauseController::OnDisable()
{
    for (auto key : _subscribedPause)
        Messenger::RemoveListener(key, PauseHandler());
    for (auto key : _subscribedResume)
        Messenger::RemoveListener(key, ResumeHandler());
    _subscribedPause.clear();
    _subscribedResume.clear();
    // Tests what was really hooked, since _resumeOnLoadScene may have changed, and that the
    // application still exists.
    if (_hooked && Engine::Application::Exists())
        Engine::Application::Current().scenes().sceneLoaded -= _hook;
    _hooked = false;
}

void GamePauseController::OnSceneLoaded(Engine::Scene& scene)
{
    (void)scene;
    Resume();
}
