/*
 * Turns queued raw events into a per-frame snapshot of touches, mouse, keys and text. Update first
 * ages the records left from the previous frame and clears the one-frame state, then replays the
 * drained events through Begin, MoveTo, End and SetKey. The records are the working table; the
 * touch list that readers see is copied from them at the end of Update. The left mouse button acts
 * as one more touch source beside the fingers.
 */
#include "Input/InputSystem.h"

#include <algorithm>

#include "Engine/Time.h"

namespace Engine
{
namespace
{
InputSystem*& CurrentSystem()
{
    static InputSystem* system = nullptr;
    return system;
}
} // namespace

InputSystem::InputSystem(bool makeCurrent)
{
    if (makeCurrent)
        CurrentSystem() = this;
}

InputSystem::~InputSystem()
{
    // A later system may have taken over as current, so the pointer is cleared just when it still
    // refers to this one.
    if (CurrentSystem() == this)
        CurrentSystem() = nullptr;
}

InputSystem* InputSystem::Current() { return CurrentSystem(); }

void InputSystem::OnInput() { Update(Time::unscaledDeltaTime()); }

// Finds the live record of a source. Ended and canceled records are skipped, so a finger id that
// comes back in the same frame gets a new record. The mouse matches without its id, as Begin lets
// it have one live record at most.
InputSystem::Record* InputSystem::Find(bool mouse, int64_t sourceId)
{
    for (auto& r : _records)
        if (r.mouse == mouse && (mouse || r.sourceId == sourceId) && r.touch.phase != TouchPhase::Ended &&
            r.touch.phase != TouchPhase::Canceled)
            return &r;
    return nullptr;
}

// Touches that ended this frame still block their id until the next Update erases them. With ids 0
// and 2 taken the result is 1.
int InputSystem::FreeFingerId() const
{
    // The mouse is touch 0 whenever 0 is free; platform fingers take the lowest free id, so a lone finger on a
    // touch screen is touch 0 as well.
    for (int id = 0;; ++id)
    {
        bool used =
            std::any_of(_records.begin(), _records.end(), [id](const Record& r) { return r.touch.fingerId == id; });
        if (!used)
            return id;
    }
}

void InputSystem::Begin(bool mouse, int64_t sourceId, Vector2 position)
{
    // A second press of a live source is dropped, also while its end is pending; the first record
    // keeps its finger id.
    if (Find(mouse, sourceId))
        return;
    if (!_multiTouch)
    {
        bool anyLive = std::any_of(_records.begin(), _records.end(), [](const Record& r) {
            return r.touch.phase != TouchPhase::Ended && r.touch.phase != TouchPhase::Canceled;
        });
        if (anyLive)
            return; // further fingers are ignored while multi-touch is off
    }
    Record r;
    r.mouse = mouse;
    r.sourceId = sourceId;
    // Chosen before the push, so the new record's own default id cannot count as used.
    r.touch.fingerId = FreeFingerId();
    r.touch.position = position;
    r.touch.rawPosition = position;
    r.touch.phase = TouchPhase::Began;
    _records.push_back(r);
}

void InputSystem::MoveTo(bool mouse, int64_t sourceId, Vector2 position)
{
    Record* r = Find(mouse, sourceId);
    if (!r || r->pendingEnd)
        return;
    if (r->touch.phase == TouchPhase::Began)
    {
        // Moves within the frame that began the touch shift the press; the delta starts next frame.
        r->touch.position = position;
        r->touch.rawPosition = position;
        return;
    }
    // Added up rather than assigned, so several moves in one frame sum: 10 to 14 to 20 gives a
    // delta of 10.
    r->touch.deltaPosition += position - r->touch.position;
    r->touch.position = position;
    if (r->touch.deltaPosition != Vector2{})
        r->touch.phase = TouchPhase::Moved;
}

void InputSystem::End(bool mouse, int64_t sourceId, Vector2 position, bool canceled)
{
    Record* r = Find(mouse, sourceId);
    if (!r || r->pendingEnd)
        return;
    if (r->touch.phase == TouchPhase::Began)
    {
        // Down and up between two frames: show Began now and the end next frame.
        r->pendingEnd = true;
        r->pendingCancel = canceled;
        r->endPosition = position;
        return;
    }
    r->touch.deltaPosition += position - r->touch.position;
    r->touch.position = position;
    r->touch.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
}

void InputSystem::SetKey(int key, bool down)
{
    if (down)
    {
        // The insert result filters out repeated downs, and the erase count filters out an up for
        // a key that was not held. A press and release in one frame leaves the key in both edge
        // sets but not in the held set.
        if (_keysHeld.insert(key).second)
            _keysDown.insert(key);
    }
    else if (_keysHeld.erase(key) > 0)
        _keysUp.insert(key);
}

void InputSystem::Update(float unscaledDelta)
{
    // Rows that ended last frame leave the table; the rest start the frame stationary.
    std::erase_if(_records, [](const Record& r) {
        return r.touch.phase == TouchPhase::Ended || r.touch.phase == TouchPhase::Canceled;
    });
    for (auto& r : _records)
    {
        r.touch.deltaPosition = {};
        r.touch.deltaTime = unscaledDelta;
        if (r.pendingEnd)
        {
            // Uses the old position, so it has to run before the next line. A press at 10 released
            // at 13 within one frame shows Began at 10, then Ended with delta 3 in the following
            // frame.
            r.touch.deltaPosition = r.endPosition - r.touch.position;
            r.touch.position = r.endPosition;
            r.touch.phase = r.pendingCancel ? TouchPhase::Canceled : TouchPhase::Ended;
            r.pendingEnd = false;
        }
        else
            r.touch.phase = TouchPhase::Stationary;
    }
    _mouseDown = {};
    _mouseUp = {};
    _mouseDelta = {};
    _wheel = {};
    _keysDown.clear();
    _keysUp.clear();
    _text.clear();

    // Comes before the drain, so events the script puts into the feed count in this same frame.
    _script.PlayStep(_raw);
    for (auto& e : _raw.Drain())
    {
        using K = InputState::Event::Kind;
        switch (e.kind)
        {
        case K::MouseMove:
            _mouseDelta += e.position - _mousePosition;
            _mousePosition = e.position;
            MoveTo(true, 0, e.position);
            break;
        case K::MouseButton:
        {
            _mouseDelta += e.position - _mousePosition;
            _mousePosition = e.position;
            // A negative id turns into a huge unsigned value, so the single test below rejects it
            // too.
            auto b = static_cast<size_t>(e.id);
            if (b < 3)
            {
                if (e.down && !_mouseHeld[b])
                    _mouseDown[b] = true;
                if (!e.down && _mouseHeld[b])
                    _mouseUp[b] = true;
                _mouseHeld[b] = e.down;
            }
            if (e.id == 0)
            {
                if (e.down)
                    Begin(true, 0, e.position);
                else
                    End(true, 0, e.position, false);
            }
            break;
        }
        case K::Wheel:
            _wheel += e.position;
            break;
        case K::FingerDown:
            Begin(false, e.id, e.position);
            break;
        case K::FingerMove:
            MoveTo(false, e.id, e.position);
            break;
        case K::FingerUp:
            End(false, e.id, e.position, false);
            break;
        case K::CancelAll:
            // End edits records in place and never adds or removes one, so looping over the table
            // stays valid. A touch still in Began gets its cancel one frame later.
            for (auto& r : _records)
                if (r.touch.phase != TouchPhase::Ended && r.touch.phase != TouchPhase::Canceled)
                    End(r.mouse, r.sourceId, r.touch.position, true);
            // Clears the buttons without an up edge; a release that arrives afterwards raises none
            // either.
            _mouseHeld = {};
            break;
        case K::Key:
            SetKey(static_cast<int>(e.id), e.down);
            // The platform back key also reads as Escape.
            if (e.id == static_cast<int>(KeyCode::Back))
                SetKey(static_cast<int>(KeyCode::Escape), e.down);
            break;
        case K::Text:
            _text += e.text;
            break;
        }
    }

    // Built last, so a touch that ended this frame is still reported once with its final phase.
    _touches.clear();
    _touches.reserve(_records.size());
    for (auto& r : _records)
        _touches.push_back(r.touch);
}
} // namespace Engine
