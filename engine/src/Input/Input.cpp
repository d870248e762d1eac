/*
 * Carries input from raw events to the queries game code makes. InputState queues events in
 * arrival order until Drain takes them. ScriptedInput builds a list of steps through chained
 * calls, and PlayStep feeds one step at a time into an InputState, so scripted actions enter by
 * the same queue as real ones. The static Input functions forward to the current InputSystem, or
 * to an idle one when there is none.
 */
#include "Engine/Input.h"

#include <cmath>

#include "Engine/Log.h"
#include "Input/InputSystem.h"

namespace Engine
{
// ---- InputState

void InputState::MouseMoved(Vector2 position) { _events.push_back({Event::Kind::MouseMove, 0, false, position, {}}); }
void InputState::MouseButton(int button, bool down, Vector2 position)
{
    _events.push_back({Event::Kind::MouseButton, button, down, position, {}});
}
// The scroll delta travels in the event's position slot.
void InputState::Wheel(Vector2 delta) { _events.push_back({Event::Kind::Wheel, 0, false, delta, {}}); }
void InputState::FingerDown(int64_t fingerId, Vector2 position)
{
    _events.push_back({Event::Kind::FingerDown, fingerId, true, position, {}});
}
void InputState::FingerMoved(int64_t fingerId, Vector2 position)
{
    _events.push_back({Event::Kind::FingerMove, fingerId, true, position, {}});
}
void InputState::FingerUp(int64_t fingerId, Vector2 position)
{
    _events.push_back({Event::Kind::FingerUp, fingerId, false, position, {}});
}
void InputState::CancelAll() { _events.push_back({Event::Kind::CancelAll, 0, false, {}, {}}); }
void InputState::Key(KeyCode key, bool down)
{
    // The key code travels in the slot that holds the finger id or button for other events.
    _events.push_back({Event::Kind::Key, static_cast<int64_t>(key), down, {}, {}});
}
void InputState::Text(std::string_view utf8)
{
    _events.push_back({Event::Kind::Text, 0, false, {}, std::string(utf8)});
}
// Swapping empties the queue as it hands the events over, so each event is delivered once and
// later ones wait for the next call.
std::vector<InputState::Event> InputState::Drain()
{
    std::vector<Event> out;
    out.swap(_events);
    return out;
}

// ---- ScriptedInput

std::vector<ScriptedInput::Action>& ScriptedInput::NextStep()
{
    // Together affects one action: it joins the last step and the flag is cleared. With no step to
    // join, the action opens a new one as usual.
    if (_together && !_steps.empty())
    {
        _together = false;
        return _steps.back();
    }
    _together = false;
    _steps.emplace_back();
    return _steps.back();
}

ScriptedInput& ScriptedInput::Press(Vector2 position, int finger)
{
    NextStep().push_back({Action::Kind::Press, finger, position, KeyCode::None, 0.0f, {}});
    return *this;
}
ScriptedInput& ScriptedInput::Move(Vector2 position, int finger)
{
    NextStep().push_back({Action::Kind::Move, finger, position, KeyCode::None, 0.0f, {}});
    return *this;
}
ScriptedInput& ScriptedInput::Release(int finger)
{
    NextStep().push_back({Action::Kind::Release, finger, {}, KeyCode::None, 0.0f, {}});
    return *this;
}
// Takes two steps, so the press and the release are played by separate PlayStep calls. After
// Together, only the press joins the previous step.
ScriptedInput& ScriptedInput::Tap(Vector2 position, int finger)
{
    Press(position, finger);
    return Release(finger);
}
// Presses, moves in equal parts and releases. From (0, 0) to (10, 0) in 4 steps, the moves go to x
// = 2.5, 5, 7.5 and 10, which makes 6 steps with the press and release. A count below 1 is treated
// as 1, so the end point is always reached.
ScriptedInput& ScriptedInput::Drag(Vector2 from, Vector2 to, int steps, int finger)
{
    Press(from, finger);
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i)
        Move(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)), finger);
    return Release(finger);
}
ScriptedInput& ScriptedInput::KeyPress(KeyCode key)
{
    // Down and up go into separate steps, so the key is held between two PlayStep calls.
    NextStep().push_back({Action::Kind::KeyDown, 0, {}, key, 0.0f, {}});
    NextStep().push_back({Action::Kind::KeyUp, 0, {}, key, 0.0f, {}});
    return *this;
}
ScriptedInput& ScriptedInput::Scroll(float notches)
{
    NextStep().push_back({Action::Kind::Scroll, 0, {}, KeyCode::None, notches, {}});
    return *this;
}
ScriptedInput& ScriptedInput::Type(std::string text)
{
    NextStep().push_back({Action::Kind::Text, 0, {}, KeyCode::None, 0.0f, std::move(text)});
    return *this;
}
// Adds empty steps, each of which uses up one PlayStep call. A following Together joins the last
// empty step: after Wait(3) the action plays in the third.
ScriptedInput& ScriptedInput::Wait(int frames)
{
    for (int i = 0; i < frames; ++i)
        _steps.emplace_back();
    _together = false;
    return *this;
}
ScriptedInput& ScriptedInput::Together()
{
    _together = true;
    return *this;
}
// Finger positions are kept, so a release queued afterwards still reports where that finger last
// was.
void ScriptedInput::Clear()
{
    _steps.clear();
    _together = false;
}

void ScriptedInput::PlayStep(InputState& state)
{
    if (_steps.empty())
        return;
    // The step is taken off the queue before it is played, so it runs once.
    auto step = std::move(_steps.front());
    _steps.pop_front();
    // Finds a finger's last position, adding a zero entry on first use. Releases need it because
    // they are scripted without a position; a finger that never pressed or moved is released at
    // (0, 0).
    auto positionOf = [this](int finger) -> Vector2& {
        for (auto& [id, pos] : _fingerPositions)
            if (id == finger)
                return pos;
        _fingerPositions.emplace_back(finger, Vector2{});
        return _fingerPositions.back().second;
    };
    // Finger 0 is the mouse's left button; other fingers are platform touches with scripted ids.
    constexpr int64_t scriptFingerBase = 1000;
    // Actions joined by Together go out here in the order they were scripted, within a single
    // call. Finger 1 appears as touch id 1001, while finger 0 drives the mouse.
    for (auto& a : step)
    {
        switch (a.kind)
        {
        case Action::Kind::Press:
            positionOf(a.finger) = a.position;
            if (a.finger == 0)
                state.MouseButton(0, true, a.position);
            else
                state.FingerDown(scriptFingerBase + a.finger, a.position);
            break;
        case Action::Kind::Move:
            positionOf(a.finger) = a.position;
            if (a.finger == 0)
                state.MouseMoved(a.position);
            else
                state.FingerMoved(scriptFingerBase + a.finger, a.position);
            break;
        case Action::Kind::Release:
            if (a.finger == 0)
                state.MouseButton(0, false, positionOf(0));
            else
                state.FingerUp(scriptFingerBase + a.finger, positionOf(a.finger));
            break;
        case Action::Kind::KeyDown:
            state.Key(a.key, true);
            break;
        case Action::Kind::KeyUp:
            state.Key(a.key, false);
            break;
        case Action::Kind::Scroll:
            state.Wheel({0.0f, a.amount});
            break;
        case Action::Kind::Text:
            state.Text(a.text);
            break;
        }
    }
}

// ---- Input

namespace
{
InputSystem& Fallback()
{
    // Reads outside an application see an idle table; writes go nowhere useful but are safe.
    static InputSystem idle(false);
    return idle;
}
// Looks up the current system on each call instead of keeping a pointer, so the functions below
// follow when it changes.
InputSystem& Sys()
{
    InputSystem* s = InputSystem::Current();
    return s ? *s : Fallback();
}
} // namespace

int Input::touchCount() { return static_cast<int>(Sys().touches().size()); }
Touch Input::GetTouch(int index)
{
    auto& t = Sys().touches();
    // A bad index, including any index when there are no touches, is logged and yields a default
    // Touch.
    if (index < 0 || index >= static_cast<int>(t.size()))
    {
        Log::Error("Input::GetTouch: index " + std::to_string(index) + " out of range");
        return {};
    }
    return t[static_cast<size_t>(index)];
}
// Returns a reference to the system's own list, whereas GetTouch hands out a copy.
const std::vector<Touch>& Input::touches() { return Sys().touches(); }
bool Input::multiTouchEnabled() { return Sys().multiTouchEnabled(); }
void Input::SetMultiTouchEnabled(bool enabled) { Sys().SetMultiTouchEnabled(enabled); }
Vector2 Input::mousePosition() { return Sys().mousePosition(); }
bool Input::GetMouseButton(int button) { return Sys().mouseHeld(button); }
bool Input::GetMouseButtonDown(int button) { return Sys().mouseDown(button); }
bool Input::GetMouseButtonUp(int button) { return Sys().mouseUp(button); }
Vector2 Input::mouseScrollDelta() { return Sys().wheel(); }

// Mouse axes are a tenth of the raw delta, so a move of 30 gives 3. Key axes are exactly -1, 0 or
// 1 without smoothing, and an unknown name gives 0 without a log entry.
float Input::GetAxis(std::string_view name)
{
    auto& s = Sys();
    if (name == "Mouse X")
        return s.mouseDelta().x * 0.1f;
    if (name == "Mouse Y")
        return s.mouseDelta().y * 0.1f;
    if (name == "Mouse ScrollWheel")
        return s.wheel().y * 0.1f;
    // Two keys for the same direction count once, and opposite directions cancel: A with LeftArrow
    // gives -1, A with D gives 0.
    auto axis = [&s](KeyCode neg1, KeyCode neg2, KeyCode pos1, KeyCode pos2) {
        float v = 0.0f;
        if (s.keyHeld(neg1) || s.keyHeld(neg2))
            v -= 1.0f;
        if (s.keyHeld(pos1) || s.keyHeld(pos2))
            v += 1.0f;
        return v;
    };
    if (name == "Horizontal")
        return axis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    if (name == "Vertical")
        return axis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    return 0.0f;
}

bool Input::GetKey(KeyCode key) { return Sys().keyHeld(key); }
bool Input::GetKeyDown(KeyCode key) { return Sys().keyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return Sys().keyUp(key); }
bool Input::anyKeyDown() { return Sys().anyKeyDown(); }
bool Input::backKeyDown() { return Sys().keyDown(KeyCode::Escape); }
const std::string& Input::inputString() { return Sys().text(); }
InputState& Input::raw() { return Sys().raw(); }
ScriptedInput& Input::script() { return Sys().script(); }
} // namespace Engine
