#pragma once
// A frame-driven progress from 0 to 1 over a duration (scaled game time), optionally eased, that subclasses turn
// into motion. A pool resets it to progress 0 when it takes the object back.
#include <memory>

#include "ApplicationLibrary/View/IInterpolator.h"
#include "Engine/Behaviour.h"
#include "Engine/Delegate.h"
#include "Engine/Event.h"
#include "Scripts/ObjectPools/IPoolable.h"

namespace Engine
{
class GameObject;
}

namespace CodeBase::ApplicationLibrary::View
{
class ProgressGameObject : public Engine::Behaviour, public IPoolable
{
public:
    /// Called once with the component's object when a run reaches 1.
    using CompleteHandler = Engine::Delegate<void(Engine::GameObject&)>;

    static constexpr float DefaultDuration = 0.6f;

    float Duration() const { return _duration; }
    void SetDuration(float value) { _duration = value; }
    float Progress() const { return _progress; }
    /// Clamps to [0, 1] and applies it at once, without starting or stopping the run.
    void SetProgress(float value);
    bool IsRunning() const { return _active; }

    /// Easing applied before the progress is shown; shared so one interpolator serves many objects.
    std::shared_ptr<const Corvinth::Hexmoor::Library::View::IInterpolator> Interpolator;

    /// Progress := 0; nothing is applied.
    void Reset() override;
    /// Restarts a run; the handler replaces every earlier one. A duration of 0 or less applies the end at once
    /// and calls no handler.
    virtual void Run(CompleteHandler completeHandler = {});
    /// Stops where it is, without completion.
    virtual void Stop();

protected:
    virtual void OnProgressChange(float progress) = 0;
    void OnUpdate() override;

private:
    void Apply();

    bool _active = false;
    float _duration = DefaultDuration;
    float _progress = 0.0f;
    Engine::Event<Engine::GameObject&> _onComplete;
};
} // namespace CodeBase::ApplicationLibrary::View
