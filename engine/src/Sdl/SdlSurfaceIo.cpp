/*
 * Turns one surface pixel of whatever format into an engine Color, and writes a surface to disk
 * through SDL_image, creating its folder first.
 */
#include "Sdl/SdlSurfaceIo.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "Engine/Log.h"

namespace Engine::SdlSurfaceIo
{
Color ReadPixel(SDL_Surface* surface, int x, int y)
{
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h)
        return Color::clear();
    if (SDL_MUSTLOCK(surface))
        SDL_LockSurface(surface);
    // Rows are pitch bytes apart, which may be more than width times bytes per pixel because of
    // padding.
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    uint32_t value = 0;
    int bpp = surface->format->BytesPerPixel;
    SDL_memcpy(&value, row + static_cast<size_t>(x) * bpp, static_cast<size_t>(bpp));
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    uint8_t r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
    return Color::FromRGBA8(r, g, b, a);
}

bool SavePng(SDL_Surface* surface, const std::filesystem::path& file)
{
    // With an error code the call does not throw; if the folder cannot be made, the write below
    // fails and is logged.
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(surface, file.c_str()) != 0)
    {
        Log::Error("Screenshot " + file.string() + " could not be written: " + IMG_GetError());
        return false;
    }
    return true;
}
} // namespace Engine::SdlSurfaceIo
