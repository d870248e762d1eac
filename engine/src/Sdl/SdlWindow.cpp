// The SDL2 window and its event source, for play mode.
#include <SDL2/SDL.h>

#include <memory>

#include "Engine/Backends.h"
#include "Engine/Log.h"

namespace Engine
{
namespace
{
struct SdlDeleter
{
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

class SdlWindowBackend final : public IRenderBackend
{
public:
    SdlWindowBackend(SDL_Window* window, SDL_Renderer* renderer) : _window(window), _renderer(renderer) {}
    ~SdlWindowBackend() override
    {
        _renderer.reset();
        _window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    int Width() const override
    {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_renderer.get(), &w, &h);
        return w;
    }
    int Height() const override
    {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_renderer.get(), &w, &h);
        return h;
    }
    void BeginFrame() override
    {
        SDL_SetRenderDrawColor(_renderer.get(), 12, 10, 24, 255);
        SDL_RenderClear(_renderer.get());
    }
    void EndFrame() override { SDL_RenderPresent(_renderer.get()); }
    bool SaveScreenshot(const std::string& path) override
    {
        Log::Warning("Screenshot " + path + " skipped: this window backend cannot read pixels back");
        return false;
    }
    bool IsHeadless() const override { return false; }

private:
    std::unique_ptr<SDL_Window, SdlDeleter> _window;
    std::unique_ptr<SDL_Renderer, SdlDeleter> _renderer;
};

class SdlInputSource final : public IInputSource
{
public:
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
                    events.paused = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    events.paused = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    events.focused = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    events.focused = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    events.resized = std::make_pair(e.window.data1, e.window.data2);
                    break;
                default:
                    break;
                }
            }
        }
    }
};
} // namespace

std::unique_ptr<IRenderBackend> CreateSdlWindowBackend(int width, int height, const std::string& title)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        Log::Error(std::string("SDL video could not start: ") + SDL_GetError());
        return nullptr;
    }
    // Portrait 720 x 1280, scaled down to fit the desktop.
    SDL_Rect usable{0, 0, width, height};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
    {
        double scale = std::min({1.0, usable.w * 0.95 / width, usable.h * 0.92 / height});
        width = static_cast<int>(width * scale);
        height = static_cast<int>(height * scale);
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
    {
        Log::Error(std::string("SDL window could not open: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer)
    {
        Log::Error(std::string("SDL renderer could not start: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::make_unique<SdlWindowBackend>(window, renderer);
}

std::unique_ptr<IInputSource> CreateSdlInputSource() { return std::make_unique<SdlInputSource>(); }
} // namespace Engine
