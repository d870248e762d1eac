// The off-screen software surface: an SDL software renderer drawing into a plain SDL_Surface, no display.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "Engine/Log.h"
#include "Engine/PaintSurface.h"
#include "Sdl/SdlPainter.h"
#include "Sdl/SdlSurfaceIo.h"

namespace Engine
{
namespace
{
// Owns the surface and the renderer and releases both. Drawing lands in the surface's own pixels,
// so an image is read straight from memory once pending commands are flushed.
class OffscreenBackend final : public IRenderBackend, public IPaintSurface
{
public:
    OffscreenBackend(SDL_Surface* surface, SDL_Renderer* renderer)
        : _surface(surface), _renderer(renderer), _painter(std::make_unique<SdlPainter>(renderer))
    {
    }
    ~OffscreenBackend() override
    {
        // The order matters: the painter destroys its cached textures while their renderer still
        // exists, and the renderer goes before the surface it draws into.
        _painter.reset();
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
    int Width() const override { return _surface->w; }
    int Height() const override { return _surface->h; }
    void BeginFrame() override {}
    void EndFrame() override { SDL_RenderFlush(_renderer); }
    bool SaveScreenshot(const std::string& path) override { return SavePng(path); }
    bool IsHeadless() const override { return true; }

    Painter& BeginPaint(Color clear) override
    {
        _painter->Begin(_surface->w, _surface->h, clear);
        return *_painter;
    }
    Color ReadPixel(int x, int y) override
    {
        // SDL may queue draw commands, so without the flush the pixel could be older than the last
        // draw call.
        SDL_RenderFlush(_renderer);
        // Callers count y from the bottom, surface rows from the top: at height 100, y 0 is row
        // 99.
        return SdlSurfaceIo::ReadPixel(_surface, x, _surface->h - 1 - y);
    }
    bool SavePng(const std::filesystem::path& file) override
    {
        SDL_RenderFlush(_renderer);
        return SdlSurfaceIo::SavePng(_surface, file);
    }

private:
    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
    std::unique_ptr<SdlPainter> _painter;
};
} // namespace

std::unique_ptr<IRenderBackend> CreateOffscreenBackend(int width, int height)
{
    // Checked before anything is allocated, so the failure leaves nothing to release.
    if (width < 1 || height < 1 || width > 16384 || height > 16384)
    {
        Log::Error("Off-screen surface of " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels refused: each side must be from 1 to 16384");
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
    {
        Log::Error(std::string("Off-screen surface could not be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer)
    {
        Log::Error(std::string("Software renderer could not start: ") + SDL_GetError());
        // No backend owns the surface yet, so it is freed here; after the return below the backend
        // frees it.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<OffscreenBackend>(surface, renderer);
}

// Gives null for a backend that does not implement IPaintSurface.
IPaintSurface* PaintSurfaceOf(IRenderBackend& backend) { return dynamic_cast<IPaintSurface*>(&backend); }
} // namespace Engine
