/*
 * Sorts SDL events by type, converts their coordinates and queues them in the raw input feed. Keys
 * go through MapKey first, and unmapped ones are consumed without being queued. Window events can
 * cancel the live input but are still reported as not consumed, so the caller can handle them too.
 */
#include "Input/SdlInputFeed.h"

#include <SDL2/SDL.h>

#include "Engine/Input.h"

namespace Engine::SdlInputFeed
{
namespace
{
// Works on key symbols rather than scancodes, so the result follows the user's keyboard layout.
KeyCode MapKey(SDL_Keycode sym)
{
    if (sym >= SDLK_a && sym <= SDLK_z)
        return static_cast<KeyCode>('a' + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<KeyCode>('0' + (sym - SDLK_0));
    // Depends on both enums numbering F1 to F12 without gaps: F5 becomes KeyCode::F1 + 4.
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    switch (sym)
    {
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_RETURN:
    // Both enter keys give the same code, so readers cannot tell them apart.
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    // Kept apart from Escape here; InputSystem raises Escape as well when it sees Back.
    case SDLK_AC_BACK:
        return KeyCode::Back;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    default:
        return KeyCode::None;
    }
}
} // namespace

bool Feed(const SDL_Event& e, int windowWidth, int windowHeight, int pixelWidth, int pixelHeight)
{
    InputState& raw = Input::raw();
    // Output pixels per window point: 1600 pixels across 800 points gives 2. A window size of zero
    // falls back to 1 instead of dividing by zero.
    const float sx = windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1.0f;
    const float sy = windowHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(windowHeight) : 1.0f;
    // SDL measures window y downward from the top, so y is scaled and then taken from the pixel
    // height. With scale 2 and height 1200, point (100, 50) becomes (200, 1100).
    auto fromWindow = [&](int x, int y) {
        return Vector2{static_cast<float>(x) * sx, static_cast<float>(pixelHeight) - static_cast<float>(y) * sy};
    };
    // Flips y within the 0 to 1 range before scaling: (0.25, 0.25) on 1600 x 1200 becomes (400,
    // 900).
    auto fromNormal = [&](float x, float y) {
        return Vector2{x * static_cast<float>(pixelWidth), (1.0f - y) * static_cast<float>(pixelHeight)};
    };
    switch (e.type)
    {
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID)
            return true;
        raw.MouseMoved(fromWindow(e.motion.x, e.motion.y));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    {
        // If this were fed, InputSystem would start a mouse touch beside the finger's own.
        if (e.button.which == SDL_TOUCH_MOUSEID)
            return true;
        // SDL numbers the middle button 2 and the right one 3, so they are renumbered here. Extra
        // buttons become -1 and are consumed without being fed.
        int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                     : e.button.button == SDL_BUTTON_RIGHT  ? 1
                     : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                            : -1;
        if (button >= 0)
            raw.MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN, fromWindow(e.button.x, e.button.y));
        return true;
    }
    case SDL_MOUSEWHEEL:
    {
        if (e.wheel.which == SDL_TOUCH_MOUSEID)
            return true;
        // Flipped scrolling reports opposite signs, so the factor turns the values back to the
        // normal direction.
        float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        raw.Wheel({static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip});
        return true;
    }
    case SDL_FINGERDOWN:
        raw.FingerDown(static_cast<int64_t>(e.tfinger.fingerId), fromNormal(e.tfinger.x, e.tfinger.y));
        return true;
    case SDL_FINGERMOTION:
        raw.FingerMoved(static_cast<int64_t>(e.tfinger.fingerId), fromNormal(e.tfinger.x, e.tfinger.y));
        return true;
    case SDL_FINGERUP:
        raw.FingerUp(static_cast<int64_t>(e.tfinger.fingerId), fromNormal(e.tfinger.x, e.tfinger.y));
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    {
        // Drops auto-repeat, so a held key feeds a single down. Repeated characters still arrive
        // as text events.
        if (e.key.repeat)
            return true;
        KeyCode key = MapKey(e.key.keysym.sym);
        if (key != KeyCode::None)
            raw.Key(key, e.type == SDL_KEYDOWN);
        return true;
    }
    case SDL_TEXTINPUT:
        raw.Text(e.text.text);
        return true;
    case SDL_WINDOWEVENT:
        // Releases may not reach a window without focus, so live touches and buttons are canceled
        // now.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
            raw.CancelAll();
        return false;
    default:
        return false;
    }
}
} // namespace Engine::SdlInputFeed
