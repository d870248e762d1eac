/*
 * Stores a list of points and draws them as one strip whose width and colour blend from start to
 * end. Points are held in world or local space; bounds and Draw both read them through WorldPoint,
 * which hides the difference.
 */
#include "Engine/LineRenderer.h"

#include "Engine/GameObject.h"
#include "Engine/Log.h"

namespace Engine
{
void LineRenderer::SetPositionCount(int count)
{
    count = std::max(0, count);
    // New points copy the last existing one, so a growing line does not jump to the origin.
    Vector3 fill = _positions.empty() ? Vector3{} : _positions.back();
    _positions.resize(static_cast<size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, Vector3 position)
{
    if (index < 0 || index >= positionCount())
    {
        Log::Warning("LineRenderer.SetPosition index " + std::to_string(index) + " outside 0.." +
                     std::to_string(positionCount() - 1));
        return;
    }
    _positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const
{
    if (index < 0 || index >= positionCount())
        return {};
    return _positions[static_cast<size_t>(index)];
}

Vector3 LineRenderer::WorldPoint(size_t i) const
{
    return _useWorldSpace ? _positions[i] : transform().TransformPoint(_positions[i]);
}

Rect LineRenderer::bounds() const
{
    if (_positions.empty())
        return {transform().position().x, transform().position().y, 0, 0};
    // Uses the wider end, as widths between the two ends cannot exceed it.
    float half = std::max(_startWidth, _endWidth) * _widthMultiplier * 0.5f;
    Vector3 p = WorldPoint(0);
    float x0 = p.x, x1 = p.x, y0 = p.y, y1 = p.y;
    for (size_t i = 1; i < _positions.size(); ++i)
    {
        p = WorldPoint(i);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0 - half, y0 - half, x1 - x0 + 2 * half, y1 - y0 + 2 * half};
}

void LineRenderer::Draw(Painter& painter, const Camera& camera)
{
    size_t n = _positions.size();
    if (n < 2)
        return;
    float ppu = camera.pixelsPerUnit();
    Color tint = material().TintValue();
    std::vector<StripPoint> strip;
    strip.reserve(n + 1);
    // A loop visits the first point again at the end, through i % n.
    size_t count = _loop ? n + 1 : n;
    for (size_t i = 0; i < count; ++i)
    {
        // Blends by point index, not by distance. With 3 points in a loop, t runs 0, 1/3, 2/3, 1,
        // so the closing point gets the end width and colour.
        float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        float w = Mathf::LerpUnclamped(_startWidth, _endWidth, t) * _widthMultiplier * ppu;
        strip.push_back(
            {ToScreen(camera, WorldPoint(i % n)), w, Color::LerpUnclamped(_startColor, _endColor, t) * tint});
    }
    painter.DrawStrip(strip);
}
} // namespace Engine
