/*
 * Reports the screen size, safe area and sleep timeout through static functions. The size comes
 * from the running application, or is 720 by 1280 when there is none. The safe area override and
 * the timeout live in function-local statics, shared by all callers.
 */
#include "Engine/Ui/Screen.h"

#include <algorithm>

#include "Engine/Application.h"
#include "Engine/Backends.h"

namespace Engine::Ui
{
namespace
{
std::optional<Rect>& SafeAreaOverride()
{
    static std::optional<Rect> area;
    return area;
}
int& SleepTimeoutValue()
{
    static int value = Screen::SystemSetting;
    return value;
}
} // namespace

int Screen::width() { return Application::Exists() ? Application::Current().screenWidth() : 720; }
int Screen::height() { return Application::Exists() ? Application::Current().screenHeight() : 1280; }

Rect Screen::safeArea()
{
    Rect full{0.0f, 0.0f, static_cast<float>(width()), static_cast<float>(height())};
    auto& area = SafeAreaOverride();
    if (!area)
        return full;
    // The far corner is clamped against the near one, so the size cannot be negative. On a screen
    // 720 wide, an area from 700 to 800 becomes 20 wide, and one from 800 to 900 becomes 0.
    float x0 = std::clamp(area->xMin(), 0.0f, full.width);
    float y0 = std::clamp(area->yMin(), 0.0f, full.height);
    float x1 = std::clamp(area->xMax(), x0, full.width);
    float y1 = std::clamp(area->yMax(), y0, full.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

void Screen::SetSafeArea(std::optional<Rect> area) { SafeAreaOverride() = area; }

int Screen::sleepTimeout() { return SleepTimeoutValue(); }

void Screen::SetSleepTimeout(int seconds)
{
    // The value is kept even when there is no application or backend to pass it to.
    SleepTimeoutValue() = seconds;
    if (Application::Exists())
        if (IRenderBackend* backend = Application::Current().renderBackend())
            backend->SetSleepTimeout(seconds);
}
} // namespace Engine::Ui
