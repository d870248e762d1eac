#pragma once
// The frame-animation stand-in: states with clip lengths, parameters, transitions, animation events.
//
// Data: assets/animations/<controller>.animator.json (parameters, states, transitions; see the sample).
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Engine/Behaviour.h"

namespace Engine
{
namespace FrameAnimatorData
{
struct Controller;
}

/// Components on the animator's object that receive animation events by method name.
class IAnimationEventReceiver
{
public:
    virtual ~IAnimationEventReceiver() = default;
    /// Returns true when `function` is a method this component has (and it ran).
    virtual bool OnAnimationEvent(const std::string& function) = 0;
};

class FrameAnimator : public Behaviour
{
public:
    FrameAnimator();
    ~FrameAnimator() override;

    /// Loads assets/animations/<name>.animator.json (cached) and enters its default state. A missing or
    /// malformed file logs an error naming the file and the field.
    bool SetController(const std::string& name);
    const std::string& controllerName() const { return _controllerName; }

    /// Enters a state by name at normalized time 0..1; an unknown name logs a warning.
    void Play(const std::string& state, float normalizedTime = 0.0f);
    const std::string& currentState() const { return _state; }
    bool IsInState(const std::string& state) const { return _state == state; }
    bool HasState(const std::string& state) const;
    /// Seconds of a state's clip (0 when unknown).
    float StateLength(const std::string& state) const;
    /// Time in the current state over its length (above 1 after a non-looping clip ended).
    float normalizedTime() const;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInteger(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    /// Multiplies playback speed; default 1.
    float speed() const { return _speed; }
    void SetSpeed(float value) { _speed = value; }

    /// Handlers by event function name, tried before the IAnimationEventReceiver components of the object.
    void AddEventHandler(const std::string& function, std::function<void()> handler);

    /// Advances by `seconds` (the animator does this each update).
    void Advance(float seconds);

protected:
    void OnUpdate() override;

private:
    void Enter(const std::string& state, float time);
    void FireEvents(float from, float to);
    void ApplyFrame();
    void CheckTransitions();

    std::shared_ptr<const FrameAnimatorData::Controller> _data;
    std::string _controllerName;
    std::string _state;
    float _time = 0.0f;
    float _speed = 1.0f;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, bool, std::less<>> _bools;
    std::map<std::string, bool, std::less<>> _triggers;
    std::map<std::string, std::function<void()>, std::less<>> _handlers;
};
} // namespace Engine
