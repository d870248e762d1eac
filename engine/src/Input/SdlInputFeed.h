#pragma once
// Translates SDL events into the input module's raw feed. For the SDL event source; no SDL types leak out.
union SDL_Event;

namespace Engine::SdlInputFeed
{
/// Writes one SDL event into Input::raw(). Mouse coordinates are window points (windowWidth x windowHeight),
/// touches are normalised; both become screen pixels of the renderer's output (pixelWidth x pixelHeight) with a
/// bottom-left origin. Mouse events that SDL synthesises from touches are skipped (the touch itself counts).
/// Returns true when the event was input (mouse, wheel, finger, key, text) and was consumed.
bool Feed(const SDL_Event& event, int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
} // namespace Engine::SdlInputFeed
