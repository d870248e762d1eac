#pragma once
// Reading pixels from and writing PNGs of SDL surfaces.
#include <filesystem>

#include "Engine/Math.h"

struct SDL_Surface;

namespace Engine::SdlSurfaceIo
{
/// Pixel at (x, y) from the top-left; clear outside.
Color ReadPixel(SDL_Surface* surface, int x, int y);
/// Writes PNG (logged on failure).
bool SavePng(SDL_Surface* surface, const std::filesystem::path& file);
} // namespace Engine::SdlSurfaceIo
