/*
 * Holds one frame of input for others to read. Events are queued through raw() or script(), and
 * Update turns them into the state behind the getters. Down and up edges, deltas, wheel and text
 * last one frame, while held buttons, held keys and the mouse position carry over.
 */
#pragma once
// The input module's system: turns the raw feed into the frame's touch table, mouse and key state.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "Engine/EngineSystem.h"
#include "Engine/Input.h"

namespace Engine
{
class InputSystem final : public EngineSystem
{
public:
    /// `makeCurrent`: Input's static accessors read this system (the installed one does).
    explicit InputSystem(bool makeCurrent = true);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    /// The installed system, or null.
    static InputSystem* Current();

    void OnInput() override;
    /// Builds the next frame's table (what OnInput does; tests and benchmarks call it directly).
    void Update(float unscaledDelta);

    InputState& raw() { return _raw; }
    ScriptedInput& script() { return _script; }

    const std::vector<Touch>& touches() const { return _touches; }
    bool multiTouchEnabled() const { return _multiTouch; }
    // Turning this off does not end touches that are already live; Begin just refuses new ones
    // while one is live.
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

    Vector2 mousePosition() const { return _mousePosition; }
    Vector2 mouseDelta() const { return _mouseDelta; }
    bool mouseHeld(int button) const { return Valid(button) && _mouseHeld[static_cast<size_t>(button)]; }
    bool mouseDown(int button) const { return Valid(button) && _mouseDown[static_cast<size_t>(button)]; }
    bool mouseUp(int button) const { return Valid(button) && _mouseUp[static_cast<size_t>(button)]; }
    Vector2 wheel() const { return _wheel; }

    bool keyHeld(KeyCode key) const { return _keysHeld.contains(static_cast<int>(key)); }
    bool keyDown(KeyCode key) const { return _keysDown.contains(static_cast<int>(key)); }
    bool keyUp(KeyCode key) const { return _keysUp.contains(static_cast<int>(key)); }
    // The three mouse buttons count as keys here.
    bool anyKeyDown() const { return !_keysDown.empty() || _mouseDown[0] || _mouseDown[1] || _mouseDown[2]; }
    const std::string& text() const { return _text; }

private:
    // Guards the button arrays, so asking for button -1 or 3 reads as false.
    static bool Valid(int button) { return button >= 0 && button < 3; }
    // One touch from press to end, plus the bookkeeping that the public Touch does not carry.
    struct Record
    {
        Touch touch;
        int64_t sourceId = 0;
        bool mouse = false;
        // Set when the release arrives in the same frame as the press. Until the next Update ends
        // the touch, using pendingCancel and endPosition, further moves and ends are ignored.
        bool pendingEnd = false;
        bool pendingCancel = false;
        Vector2 endPosition;
    };
    // The result points into _records, so adding or erasing records invalidates it.
    Record* Find(bool mouse, int64_t sourceId);
    void Begin(bool mouse, int64_t sourceId, Vector2 position);
    void MoveTo(bool mouse, int64_t sourceId, Vector2 position);
    void End(bool mouse, int64_t sourceId, Vector2 position, bool canceled);
    int FreeFingerId() const;
    void SetKey(int key, bool down);

    InputState _raw;
    ScriptedInput _script;
    std::vector<Record> _records;
    std::vector<Touch> _touches;
    bool _multiTouch = true;
    Vector2 _mousePosition;
    Vector2 _mouseDelta;
    std::array<bool, 3> _mouseHeld{};
    std::array<bool, 3> _mouseDown{};
    std::array<bool, 3> _mouseUp{};
    Vector2 _wheel;
    // Keys held across frames; the two sets below record just this frame's changes.
    std::unordered_set<int> _keysHeld;
    std::unordered_set<int> _keysDown;
    std::unordered_set<int> _keysUp;
    std::string _text;
};
} // namespace Engine
