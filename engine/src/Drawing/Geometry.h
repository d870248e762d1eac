#pragma once
// Triangle geometry for image fills, nine-slices and strips; platform-neutral so it can be tested alone.
#include <span>
#include <vector>

#include "Engine/Painter.h"

namespace Engine::Geometry
{
/// Triangles (in 0..1 of the image, v up) covering the filled part of an image.
struct Mesh
{
    std::vector<Vector2> points;
    std::vector<int> indices;
};
Mesh Fill(const ImageFill& fill);

/// The nine cells of a sliced image: each cell's quad-space rectangle (0..1 over the quad) and uv rectangle.
struct SliceCell
{
    Rect quad;
    Rect uv;
};
/// `border` in texture pixels (left, bottom, right, top) of an image of `imageSize`, drawn into a quad whose
/// sides are `quadSize` pixels, borders scaled by `scale`; borders that do not fit shrink to fit.
std::vector<SliceCell> Slices(const float border[4], Vector2 imageSize, Vector2 quadSize, float scale);

/// Two points per strip point (left and right of the path) with mitred joints, and triangle indices.
struct StripMesh
{
    std::vector<Vector2> points;
    std::vector<Color> colors;
    std::vector<int> indices;
};
StripMesh Strip(std::span<const StripPoint> points, bool closed);
} // namespace Engine::Geometry
