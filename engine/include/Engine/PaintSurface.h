#pragma once
// Backends that really draw (the SDL window and the off-screen software surface) expose this beside
// IRenderBackend; the drawing pass and the pixel tests reach it through PaintSurfaceOf.
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Backends.h"
#include "Engine/Painter.h"

namespace Engine
{
class IPaintSurface
{
public:
    virtual ~IPaintSurface() = default;
    /// Clears the frame to `color` and hands out the painter for it (alpha 1, no clip).
    virtual Painter& BeginPaint(Color clear) = 0;
    /// The colour of a pixel of the frame drawn so far (bottom-left origin); clear outside the surface.
    virtual Color ReadPixel(int x, int y) = 0;
    /// Writes the frame drawn so far as PNG; false (logged) on failure.
    virtual bool SavePng(const std::filesystem::path& file) = 0;
};

/// The drawing surface of a backend, or null for one that draws nothing (headless).
IPaintSurface* PaintSurfaceOf(IRenderBackend& backend);

/// An off-screen software surface of width x height pixels; needs no display. Null (logged) if it cannot be
/// made.
std::unique_ptr<IRenderBackend> CreateOffscreenBackend(int width, int height);

struct WindowOptions
{
    /// The portrait reference size; the window opens at this size scaled down to fit the desktop.
    int width = 720;
    int height = 1280;
    /// When set, the game sees exactly width x height pixels whatever the window's size (the picture is
    /// scaled into the window); else it sees the window's own pixels and follows resizes.
    bool fixedSize = false;
    std::string title = "Nighthaunt";
};
/// Opens the SDL window; null (logged) without a display.
std::unique_ptr<IRenderBackend> CreateWindowBackend(const WindowOptions& options);
} // namespace Engine
