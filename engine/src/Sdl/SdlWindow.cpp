// The SDL2 window and its event source, for play mode.
#include <SDL2/SDL.h>

#include <algorithm>
#include <memory>

#include "Engine/Application.h"
#include "Engine/Backends.h"
#include "Engine/Log.h"
#include "Engine/PaintSurface.h"
#include "Input/SdlInputFeed.h"
#include "Sdl/SdlPainter.h"
#include "Sdl/SdlSurfaceIo.h"

namespace Engine
{
namespace
{
// One deleter for the four SDL handle types; the overload is picked by the pointer type.
// unique_ptr skips it for null, so empty handles are fine.
struct SdlDeleter
{
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

/// Where the picture sits in the window (letterboxed in fixed-size mode), for mapping pointer positions.
struct Viewport
{
    SDL_Window* window = nullptr;
    bool fixed = false;
    SDL_Rect rect{0, 0, 0, 0};
};
// Joins the two classes below, which hold no reference to each other: the backend writes it and
// the input source reads it. It holds one window's state, so it assumes a single live backend.
Viewport g_viewport;

class SdlWindowBackend final : public IRenderBackend, public IPaintSurface
{
public:
    SdlWindowBackend(SDL_Window* window, SDL_Renderer* renderer, const WindowOptions& options)
        : _window(window), _renderer(renderer), _options(options), _painter(std::make_unique<SdlPainter>(renderer))
    {
        g_viewport.window = window;
        g_viewport.fixed = options.fixedSize;
        if (options.fixedSize)
        {
            _target.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, options.width,
                                            options.height));
            if (!_target)
                Log::Warning(std::string("Fixed-size drawing unavailable, drawing at window size: ") + SDL_GetError());
            else
                SDL_SetTextureScaleMode(_target.get(), SDL_ScaleModeLinear);
        }
        // Must follow the target's creation, because the rectangle depends on whether a target
        // exists.
        UpdateViewport();
    }
    // Releases in dependency order: the painter and target need the renderer, and the renderer
    // needs the window. The viewport is cleared first so input fed later does not query a
    // destroyed window. The last call balances the SDL_InitSubSystem in CreateWindowBackend.
    ~SdlWindowBackend() override
    {
        g_viewport = Viewport{};
        _painter.reset();
        _target.reset();
        _renderer.reset();
        _window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    // With a target the size is the fixed one from the options; otherwise the renderer is asked on
    // each call, so a resize shows up at once.
    int Width() const override { return _target ? _options.width : OutputSize().first; }
    int Height() const override { return _target ? _options.height : OutputSize().second; }
    void BeginFrame() override
    {
        UpdateViewport();
        if (_target)
            SDL_SetRenderTarget(_renderer.get(), _target.get());
        SDL_SetRenderDrawColor(_renderer.get(), 12, 10, 24, 255);
        SDL_RenderClear(_renderer.get());
    }
    void EndFrame() override
    {
        // The window becomes the render target again, is cleared to black for the bars, and
        // receives the finished picture scaled into the viewport. Without a target the frame is
        // already in the back buffer.
        if (_target)
        {
            SDL_SetRenderTarget(_renderer.get(), nullptr);
            SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
            // A clip rectangle left on the window would cut off part of the copy below.
            SDL_RenderSetClipRect(_renderer.get(), nullptr);
            SDL_RenderClear(_renderer.get());
            SDL_RenderCopy(_renderer.get(), _target.get(), nullptr, &g_viewport.rect);
        }
        SDL_RenderPresent(_renderer.get());
    }
    bool SaveScreenshot(const std::string& path) override { return SavePng(path); }
    bool IsHeadless() const override { return false; }
    void SetSleepTimeout(int seconds) override
    {
        if (seconds == -1)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }

    // Draws to whichever target BeginFrame chose, so it belongs between BeginFrame and EndFrame.
    // With a target the painter gets the fixed size, not the window's.
    Painter& BeginPaint(Color clear) override
    {
        _painter->Begin(Width(), Height(), clear);
        return *_painter;
    }
    Color ReadPixel(int x, int y) override
    {
        // Callers count y up from the bottom while SDL counts rows down from the top: at height
        // 800, y 0 reads row 799 and y 799 reads row 0.
        SDL_Rect r{x, Height() - 1 - y, 1, 1};
        uint32_t value = 0;
        if (x < 0 || y < 0 || x >= Width() || y >= Height() ||
            SDL_RenderReadPixels(_renderer.get(), &r, SDL_PIXELFORMAT_ARGB8888, &value, 4) != 0)
            return Color::clear();
        return Color::FromRGBA8(static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
                                static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 24));
    }
    bool SavePng(const std::filesystem::path& file) override
    {
        // Reads what was drawn this frame (the back buffer, or the fixed-size target), before it is presented.
        std::unique_ptr<SDL_Surface, SdlDeleter> surface(
            SDL_CreateRGBSurfaceWithFormat(0, Width(), Height(), 32, SDL_PIXELFORMAT_ARGB8888));
        if (!surface || SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                             surface->pitch) != 0)
        {
            Log::Error("Screenshot " + file.string() + " could not read the window: " + SDL_GetError());
            return false;
        }
        return SdlSurfaceIo::SavePng(surface.get(), file);
    }

private:
    std::pair<int, int> OutputSize() const
    {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_renderer.get(), &w, &h);
        return {w, h};
    }
    void UpdateViewport()
    {
        auto [w, h] = OutputSize();
        if (!_target)
        {
            g_viewport.rect = {0, 0, w, h};
            return;
        }
        // The smaller ratio fits the whole picture inside the window. A 400 x 800 picture in a
        // 1000 x 800 window gets min(2.5, 1) = 1, so the rectangle is 400 x 800 at x 300, y 0.
        double scale = std::min(static_cast<double>(w) / _options.width, static_cast<double>(h) / _options.height);
        // At least one pixel each way, so FeedInput still has a usable divisor when the output
        // size is 0.
        int vw = std::max(1, static_cast<int>(_options.width * scale)),
            vh = std::max(1, static_cast<int>(_options.height * scale));
        g_viewport.rect = {(w - vw) / 2, (h - vh) / 2, vw, vh};
    }

    std::unique_ptr<SDL_Window, SdlDeleter> _window;
    std::unique_ptr<SDL_Renderer, SdlDeleter> _renderer;
    WindowOptions _options;
    std::unique_ptr<SDL_Texture, SdlDeleter> _target;
    std::unique_ptr<SdlPainter> _painter;
};

class SdlInputSource final : public IInputSource
{
public:
    // Empties the SDL queue into events. Quit and window changes are handled here, everything else
    // goes on to FeedInput. If several resizes arrive in one call, the last one wins.
    void Poll(PlatformEvents& events) override
    {
        SDL_Event e;
        while (SDL_PollEvent(&e))
        {
            if (e.type == SDL_QUIT)
                events.quitRequested = true;
            else if (e.type == SDL_WINDOWEVENT)
            {
                switch (e.window.event)
                {
                case SDL_WINDOWEVENT_MINIMIZED:
                    ApplyWindowEvent(WindowEvent::Minimized, events);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    ApplyWindowEvent(WindowEvent::Restored, events);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    ApplyWindowEvent(WindowEvent::FocusLost, events);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    ApplyWindowEvent(WindowEvent::FocusGained, events);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    events.resized = std::make_pair(e.window.data1, e.window.data2);
                    break;
                default:
                    break;
                }
            }
            else
                FeedInput(e);
        }
    }

private:
    static void FeedInput(SDL_Event e)
    {
        int ww = 0, wh = 0;
        if (g_viewport.window)
            SDL_GetWindowSize(g_viewport.window, &ww, &wh);
        int pw = Application::Exists() ? Application::Current().screenWidth() : ww;
        int ph = Application::Exists() ? Application::Current().screenHeight() : wh;
        const SDL_Rect& v = g_viewport.rect;
        if (g_viewport.fixed && ww > 0 && wh > 0 && v.w > 0 && v.h > 0)
        {
            // Take the letterbox off, so the feed's plain window-to-pixel scaling lands on the picture.
            auto mapX = [&](int x) { return static_cast<int>((x - v.x) * static_cast<double>(ww) / v.w); };
            auto mapY = [&](int y) { return static_cast<int>((y - v.y) * static_cast<double>(wh) / v.h); };
            // With a 1000 x 800 window and the picture 400 wide at x 300, mouse x 500 becomes (500
            // - 300) * 1000 / 400 = 500, and the picture's edges 300 and 700 become 0 and 1000. A
            // press on the left bar at x 100 becomes -500, outside the window.
            switch (e.type)
            {
            case SDL_MOUSEMOTION:
                e.motion.x = mapX(e.motion.x);
                e.motion.y = mapY(e.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                e.button.x = mapX(e.button.x);
                e.button.y = mapY(e.button.y);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                // Finger positions are fractions of the window, so they go to pixels, lose the
                // offset and become fractions of the picture: 0.5 gives (500 - 300) / 400 = 0.5.
                // Movements need only the scale.
                e.tfinger.x = static_cast<float>((e.tfinger.x * ww - v.x) / v.w);
                e.tfinger.y = static_cast<float>((e.tfinger.y * wh - v.y) / v.h);
                e.tfinger.dx = static_cast<float>(e.tfinger.dx * ww / v.w);
                e.tfinger.dy = static_cast<float>(e.tfinger.dy * wh / v.h);
                break;
            default:
                break;
            }
        }
        SdlInputFeed::Feed(e, ww, wh, pw, ph);
    }
};
} // namespace

std::unique_ptr<IRenderBackend> CreateWindowBackend(const WindowOptions& options)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        Log::Error(std::string("SDL video could not start: ") + SDL_GetError());
        return nullptr;
    }
    // Portrait, scaled down to fit the desktop.
    int width = options.width, height = options.height;
    SDL_Rect usable{0, 0, width, height};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
    {
        // Shrinks by one common factor and never enlarges. For 1080 x 1920 on a usable 1920 x 1080
        // the factors are 1, 1.69 and 0.5175, so the window opens at 558 x 993.
        double scale = std::min({1.0, usable.w * 0.95 / width, usable.h * 0.92 / height});
        width = std::max(1, static_cast<int>(width * scale));
        height = std::max(1, static_cast<int>(height * scale));
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE);
    if (!window)
    {
        Log::Error(std::string("SDL window could not open: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Tries a vsynced hardware renderer first and falls back to software. Both are asked for
    // render target support, which fixed-size drawing needs.
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer)
    {
        Log::Error(std::string("SDL renderer could not start: ") + SDL_GetError());
        // Nothing owns the window yet, so the failure paths undo each step by hand; once the
        // backend is built, its destructor does it.
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::make_unique<SdlWindowBackend>(window, renderer, options);
}

std::unique_ptr<IRenderBackend> CreateSdlWindowBackend(int width, int height, const std::string& title)
{
    return CreateWindowBackend({.width = width, .height = height, .fixedSize = false, .title = title});
}

// The source keeps no state of its own; it finds the window through g_viewport at each event.
std::unique_ptr<IInputSource> CreateSdlInputSource() { return std::make_unique<SdlInputSource>(); }
} // namespace Engine
