#pragma once
// Pauses and resumes game time on bus keys; with resume-on-load, game time also resumes whenever a scene
// finishes loading, so a pause never leaks into the next scene.
#include <vector>

#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/Behaviour.h"
#include "Engine/Delegate.h"

namespace Engine
{
class Scene;
}

class GamePauseController : public Engine::Behaviour
{
public:
    using MessengerKeys = CodeBase::ApplicationLibrary::Common::MessengerKeys;

    /// Game time scale 0.
    static void Pause();
    /// Game time scale 1.
    static void Resume();

    std::vector<MessengerKeys> _pauseTriggerEvents;
    std::vector<MessengerKeys> _resumeTriggerEvents;
    bool _resumeOnLoadScene = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneLoaded(Engine::Scene& scene);

    std::vector<MessengerKeys> _subscribedPause;
    std::vector<MessengerKeys> _subscribedResume;
    Engine::Delegate<void(Engine::Scene&)> _hook;
    bool _hooked = false;
};
