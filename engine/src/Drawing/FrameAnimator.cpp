/*
 * Plays sprite-frame animations from a loaded controller: a set of named states joined by
 * transitions. On each update, Advance moves the clock of the current state, fires the events
 * passed on the way, follows the state's successor when it ends, then shows the right frame and
 * tests the transitions. Parameter setters test the transitions as well, so a state can change
 * inside a setter call as well as during an update. State changes go through Enter, which resets
 * the clock and updates the sprite at once. SetController must succeed first; until then playback
 * does nothing.
 */
#include "Engine/FrameAnimator.h"

#include <cmath>

#include "Drawing/AnimationData.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Time.h"

namespace Engine
{
using FrameAnimatorData::Parameter;

FrameAnimator::FrameAnimator() = default;
FrameAnimator::~FrameAnimator() = default;

bool FrameAnimator::SetController(const std::string& name)
{
    // The old parameters are dropped even if loading fails. The handlers in _handlers are kept, so
    // they carry over from one controller to the next.
    _controllerName = name;
    _data = FrameAnimatorData::Load(name);
    _floats.clear();
    _bools.clear();
    _triggers.clear();
    if (!_data)
        return false;
    for (auto& [pname, p] : _data->parameters)
    {
        // Only floats and bools get starting values. A trigger has no entry until it is set, and
        // CheckTransitions reads a missing entry as not set.
        if (p.type == Parameter::Type::Float)
            _floats[pname] = p.value;
        else if (p.type == Parameter::Type::Bool)
            _bools[pname] = p.value != 0.0f;
    }
    Enter(_data->defaultState, 0.0f);
    return true;
}

bool FrameAnimator::HasState(const std::string& state) const { return _data && _data->states.contains(state); }

float FrameAnimator::StateLength(const std::string& state) const
{
    if (!_data)
        return 0.0f;
    auto it = _data->states.find(state);
    return it != _data->states.end() ? it->second.length : 0.0f;
}

float FrameAnimator::normalizedTime() const
{
    float len = StateLength(_state);
    return len > 0 ? _time / len : 0.0f;
}

void FrameAnimator::Play(const std::string& state, float normalizedTime)
{
    if (!HasState(state))
    {
        Log::Warning("Animator \"" + _controllerName + "\" has no state \"" + state + "\"");
        return;
    }
    // Turns the fraction into seconds: 0.5 of a 2 s state starts at 1 s. Negative values become 0,
    // while values above 1 are kept.
    Enter(state, std::max(0.0f, normalizedTime) * StateLength(state));
}

// Expects a state that the loaded controller contains, because ApplyFrame uses the lookup result
// directly. Play checks this beforehand.
void FrameAnimator::Enter(const std::string& state, float time)
{
    _state = state;
    _time = time;
    ApplyFrame();
}

void FrameAnimator::SetBool(const std::string& name, bool value)
{
    _bools[name] = value;
    // Transitions are tested right away, so when several parameters are set in a row, a transition
    // may fire on a combination that is only half updated.
    CheckTransitions();
}
bool FrameAnimator::GetBool(const std::string& name) const
{
    auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}
void FrameAnimator::SetFloat(const std::string& name, float value)
{
    _floats[name] = value;
    CheckTransitions();
}
float FrameAnimator::GetFloat(const std::string& name) const
{
    auto it = _floats.find(name);
    return it != _floats.end() ? it->second : 0.0f;
}
void FrameAnimator::SetTrigger(const std::string& name)
{
    _triggers[name] = true;
    CheckTransitions();
}
void FrameAnimator::ResetTrigger(const std::string& name) { _triggers[name] = false; }

void FrameAnimator::AddEventHandler(const std::string& function, std::function<void()> handler)
{
    // One handler is kept per function name; adding another replaces it.
    _handlers[function] = std::move(handler);
}

void FrameAnimator::OnUpdate() { Advance(Time::deltaTime()); }

void FrameAnimator::CheckTransitions()
{
    if (!_data || _state.empty())
        return;
    const auto& state = _data->states.find(_state)->second;
    // List order is priority: the first transition whose conditions all hold is taken, and at most
    // one per call.
    for (const auto& t : _data->transitions)
    {
        if (t.from != "Any" && t.from != _state)
            continue;
        // Without this, an untriggered "Any" transition whose condition stays true would restart
        // its own target on every check. With a trigger, restarting the current state is allowed.
        if (t.from == "Any" && t.to == _state && t.trigger.empty())
            continue;
        // A looping state has no end, so an atEnd transition never leaves one.
        if (t.atEnd && (state.loop || _time < state.length))
            continue;
        // The trigger is only read here. It is cleared after the remaining conditions pass, so one
        // set too early stays pending.
        if (!t.trigger.empty())
        {
            auto it = _triggers.find(t.trigger);
            if (it == _triggers.end() || !it->second)
                continue;
        }
        if (!t.boolParameter.empty() && GetBool(t.boolParameter) != t.boolValue)
            continue;
        if (!t.floatParameter.empty())
        {
            float v = GetFloat(t.floatParameter);
            // Both limits are exclusive: a value equal to either one does not pass.
            if (!(v > t.greater && v < t.less))
                continue;
        }
        if (!t.trigger.empty())
            _triggers[t.trigger] = false; // a trigger is used up by the transition it fires
        Enter(t.to, 0.0f);
        return;
    }
}

void FrameAnimator::Advance(float seconds)
{
    if (!_data || _state.empty())
        return;
    // Limits how many successor states one update may run through, so a ring of very short states
    // cannot hold up the frame.
    int guard = 0;
    float remaining = seconds * _speed;
    do
    {
        const auto& state = _data->states.find(_state)->second;
        float rate = state.speedParameter.empty() ? 1.0f : GetFloat(state.speedParameter);
        float step = remaining * rate;
        if (step <= 0.0f)
            break;
        float from = _time, to = _time + step;
        if (state.loop)
        {
            FireEvents(from, to);
            // An event handler may have switched the state. Its new clock must not be overwritten
            // with the time of the old one.
            if (_state != state.name)
                break;
            _time = std::fmod(to, state.length);
            remaining = 0.0f;
        }
        else
        {
            float end = std::min(to, state.length);
            FireEvents(from, end);
            if (_state != state.name)
                break;
            // The clock may run past the length. That lets atEnd transitions pass and keeps old
            // events from firing again, since the next range starts beyond the end.
            _time = to;
            if (to >= state.length && !state.next.empty())
            {
                // Hands the overshoot to the next state, converted back to time before this
                // state's rate. With length 1, rate 2 and to = 1.2, the 0.2 left over becomes 0.1.
                remaining = rate > 0 ? (to - state.length) / rate : 0.0f;
                Enter(state.next, 0.0f);
                continue;
            }
            remaining = 0.0f;
        }
    } while (remaining > 0.0f && guard++ < 32);
    ApplyFrame();
    CheckTransitions();
}

void FrameAnimator::FireEvents(float from, float to)
{
    const auto& state = _data->states.find(_state)->second;
    // A copy, because a handler can change _state during the loop.
    std::string current = _state;
    // Events in [from, to), wrapping around for looping clips.
    for (float base = 0.0f; base <= to; base += state.length)
    {
        for (const auto& e : state.events)
        {
            // For a loop of length 1 moving from 0.9 to 1.2, an event at 0.1 is tested at 0.1 and
            // at 1.1, and fires on the second.
            float t = base + e.time;
            if (t < from || t >= to)
                continue;
            if (auto h = _handlers.find(e.function); h != _handlers.end())
                h->second();
            else
            {
                bool handled = false;
                // Every receiver is called, even after one has handled the event. This path is
                // used only when no handler is registered for the name.
                for (auto* r : gameObject().GetComponents<IAnimationEventReceiver>())
                    handled |= r->OnAnimationEvent(e.function);
                if (!handled)
                    Log::Warning("Animation event \"" + e.function + "\" of state \"" + current +
                                 "\" has no receiver on " + gameObject().name());
            }
            // The remaining events belong to a state that is no longer playing.
            if (_state != current)
                return;
        }
        if (!state.loop)
            break;
    }
}

void FrameAnimator::ApplyFrame()
{
    const auto& state = _data->states.find(_state)->second;
    if (state.frames.empty())
        return;
    // A finished clip is held just short of its end so that it stays on the last frame. With 4
    // frames over 1 s, time 0.6 gives 2.4, which is frame 2.
    float t = state.loop ? std::fmod(_time, state.length) : std::min(_time, state.length * 0.9999f);
    size_t frame = std::min(state.frames.size() - 1, static_cast<size_t>(std::max(0.0f, t / state.length) *
                                                                         static_cast<float>(state.frames.size())));
    if (auto* sr = gameObject().GetComponent<SpriteRenderer>())
        sr->SetSprite(state.frames[frame]);
}
} // namespace Engine
