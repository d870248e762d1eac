#pragma once
// Touches, mouse, wheel and keys as the game reads them once per frame, and the raw feed the platform writes.
//
// Screen coordinates are pixels of the window or surface with the origin at the bottom left, y up. The mouse's
// left button is touch 0; platform touches take the lowest free ids. A touch that begins and ends between two
// frames still shows Began in one frame and Ended in the next, so every press reaches the event system.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math.h"

namespace Engine
{
enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

/// One row of the touch table.
struct Touch
{
    int fingerId = 0;
    /// Screen pixels, bottom-left origin.
    Vector2 position{};
    /// Where the touch began.
    Vector2 rawPosition{};
    /// Movement since the previous frame (zero in the Began frame).
    Vector2 deltaPosition{};
    /// Unscaled seconds since the touch last changed.
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

/// Keys the game and its debug tools read. Letters and digits use their ASCII codes.
enum class KeyCode : int
{
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = '0',
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 'a',
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow,
    RightArrow,
    LeftArrow,
    Home = 278,
    End,
    PageUp,
    PageDown,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    RightShift = 303,
    LeftShift,
    RightControl,
    LeftControl,
    RightAlt,
    LeftAlt,
    /// The platform's back key; it also reads as Escape.
    Back = 500,
};

/// Raw events since the last frame, written by the platform's event source (and by ScriptedInput). Positions are
/// screen pixels with a bottom-left origin. The input system turns them into the frame's touch table.
class InputState
{
public:
    /// Mouse position without a button change.
    void MouseMoved(Vector2 position);
    /// button 0 left, 1 right, 2 middle; the left button is touch 0.
    void MouseButton(int button, bool down, Vector2 position);
    /// Wheel notches (y positive away from the user).
    void Wheel(Vector2 delta);
    /// A platform finger; `fingerId` is the platform's own number (any value, kept until released).
    void FingerDown(int64_t fingerId, Vector2 position);
    void FingerMoved(int64_t fingerId, Vector2 position);
    void FingerUp(int64_t fingerId, Vector2 position);
    /// Every touch and mouse press ends as Canceled (focus lost, window hidden).
    void CancelAll();
    void Key(KeyCode key, bool down);
    /// Typed text (UTF-8), for input fields.
    void Text(std::string_view utf8);

    struct Event
    {
        enum class Kind
        {
            MouseMove,
            MouseButton,
            Wheel,
            FingerDown,
            FingerMove,
            FingerUp,
            CancelAll,
            Key,
            Text,
        };
        Kind kind = Kind::MouseMove;
        int64_t id = 0; // finger id, mouse button or key code
        bool down = false;
        Vector2 position;
        std::string text;
    };
    /// Takes the events written since the last call.
    std::vector<Event> Drain();
    bool Empty() const { return _events.empty(); }

private:
    std::vector<Event> _events;
};

/// Headless input: a script of per-frame steps played into the raw feed, one step per frame, so scripted touches
/// fill the touch table and raise the pointer events exactly as real ones do. Positions as in the touch table.
class ScriptedInput
{
public:
    /// Next step: finger `finger` (0 is the mouse) goes down.
    ScriptedInput& Press(Vector2 position, int finger = 0);
    ScriptedInput& Move(Vector2 position, int finger = 0);
    ScriptedInput& Release(int finger = 0);
    /// Press in one frame, release in the next.
    ScriptedInput& Tap(Vector2 position, int finger = 0);
    /// Press at `from`, `steps` moves in as many frames ending at `to`, then release.
    ScriptedInput& Drag(Vector2 from, Vector2 to, int steps = 10, int finger = 0);
    /// Key down in one frame, up in the next.
    ScriptedInput& KeyPress(KeyCode key);
    ScriptedInput& Scroll(float notches);
    ScriptedInput& Type(std::string text);
    /// Empty steps.
    ScriptedInput& Wait(int frames);
    /// The next call adds to the same step as the previous one (two fingers at once).
    ScriptedInput& Together();
    bool Idle() const { return _steps.empty(); }
    size_t PendingSteps() const { return _steps.size(); }
    void Clear();

    /// Plays the next step into `state` (the input system calls this once per frame).
    void PlayStep(InputState& state);

private:
    struct Action
    {
        enum class Kind
        {
            Press,
            Move,
            Release,
            KeyDown,
            KeyUp,
            Scroll,
            Text,
        };
        Kind kind;
        int finger = 0;
        Vector2 position;
        KeyCode key = KeyCode::None;
        float amount = 0.0f;
        std::string text;
    };
    std::vector<Action>& NextStep();
    std::deque<std::vector<Action>> _steps;
    bool _together = false;
    // Last scripted position of each finger, so Release lifts where the finger is.
    std::vector<std::pair<int, Vector2>> _fingerPositions;
};

/// The frame's input, as game code reads it. Outside an application everything reads as idle.
class Input
{
public:
    static int touchCount();
    /// Row `index` of the touch table (0 <= index < touchCount()); out of range gives a default touch (logged).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    /// Off: only the first touch is tracked, further fingers are ignored until it ends. On by default.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static bool touchSupported() { return true; }

    /// Last known mouse position (screen pixels).
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Wheel notches of this frame.
    static Vector2 mouseScrollDelta();
    /// "Mouse X" / "Mouse Y": mouse movement of the frame x 0.1; "Mouse ScrollWheel": wheel x 0.1;
    /// "Horizontal" / "Vertical": arrow keys and WASD as -1, 0, 1. Unknown names read 0.
    static float GetAxis(std::string_view name);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    /// The back key (Escape or the platform back key) went down this frame.
    static bool backKeyDown();
    /// Text typed this frame.
    static const std::string& inputString();

    /// Where the platform's event source writes.
    static InputState& raw();
    /// The headless script.
    static ScriptedInput& script();
};
} // namespace Engine
