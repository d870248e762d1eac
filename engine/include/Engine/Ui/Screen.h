#pragma once
// The screen as the UI sees it: its size in pixels and the safe area (the part not covered by a notch).
#include <optional>

#include "Engine/Math.h"

namespace Engine::Ui
{
class Screen
{
public:
    /// The window's or surface's pixels (720 x 1280 outside an application).
    static int width();
    static int height();
    /// Pixels, bottom-left origin. The whole screen unless set (desktop windows have no notch).
    static Rect safeArea();
    /// Sets the safe area a tall phone would report (tests, --window runs); nullopt: the whole screen again.
    /// The rectangle is clipped to the screen.
    static void SetSafeArea(std::optional<Rect> area);

    /// The sleep time-out value meaning "the screen never dims while the game runs".
    static constexpr int NeverSleep = -1;
    /// The system's own time-out (the default).
    static constexpr int SystemSetting = -2;
    /// Seconds before the screen dims, or NeverSleep / SystemSetting. Handed to the render backend (a window
    /// turns the screen saver off for NeverSleep); the last value set is kept for every backend.
    static int sleepTimeout();
    static void SetSleepTimeout(int seconds);
};
} // namespace Engine::Ui
