#pragma once
// The small interfaces behind which SDL2 and the headless stand-ins sit.
#include <memory>
#include <optional>
#include <string>

namespace Engine
{
/// What the platform reported since the last poll.
struct PlatformEvents
{
    bool quitRequested = false;
    /// Set when the window was minimised (true) or restored (false).
    std::optional<bool> paused;
    /// Set when the window lost (false) or gained (true) focus.
    std::optional<bool> focused;
    std::optional<std::pair<int, int>> resized;
};

/// The window changes the platform layer reports.
enum class WindowEvent
{
    Minimized,
    Restored,
    FocusLost,
    FocusGained,
};

/// Records one window change: minimised or focus lost is pause true, restored or focus gained is pause false, so
/// the game saves and stops its clock-bound work whenever the player looks elsewhere.
void ApplyWindowEvent(WindowEvent event, PlatformEvents& events);

/// Window events and raw input. The input module fills its touch table from the source it is given.
class IInputSource
{
public:
    virtual ~IInputSource() = default;
    virtual void Poll(PlatformEvents& events) = 0;
};

/// Where a frame is drawn. The drawing module talks to the concrete backend.
class IRenderBackend
{
public:
    virtual ~IRenderBackend() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void BeginFrame() = 0;
    virtual void EndFrame() = 0;
    /// Writes the last frame as PNG; false (logged) when this backend cannot.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual bool IsHeadless() const = 0;
    /// The screen's sleep time-out in seconds, -1 for never: a window keeps the screen saver off while it is
    /// -1. Backends without a screen ignore it (Screen records the value).
    virtual void SetSleepTimeout(int seconds) { (void)seconds; }
};

class IAudioBackend
{
public:
    virtual ~IAudioBackend() = default;
    virtual bool IsSilent() const = 0;
};

/// Draws nothing, reports no events; used by headless runs and tests.
class HeadlessBackend final : public IInputSource, public IRenderBackend
{
public:
    HeadlessBackend(int width, int height) : _width(width), _height(height) {}
    void Poll(PlatformEvents&) override {}
    int Width() const override { return _width; }
    int Height() const override { return _height; }
    void BeginFrame() override {}
    void EndFrame() override {}
    bool SaveScreenshot(const std::string& path) override;
    bool IsHeadless() const override { return true; }
    void SetSize(int width, int height)
    {
        _width = width;
        _height = height;
    }

private:
    int _width;
    int _height;
};

/// Opens an SDL2 window (resizable, portrait, scaled to fit the desktop). Null (logged) when no display.
std::unique_ptr<IRenderBackend> CreateSdlWindowBackend(int width, int height, const std::string& title);
/// Polls SDL's event queue (window events, keys, mouse, touches).
std::unique_ptr<IInputSource> CreateSdlInputSource();
} // namespace Engine
