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
};
} // namespace Engine::Ui
