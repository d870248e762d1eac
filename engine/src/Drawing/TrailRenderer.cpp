/*
 * Records where an object has been and draws the path as a strip that changes width and colour
 * with age. OnLateUpdate appends points and drops expired ones, keeping the oldest at the front;
 * Draw and bounds read that queue.
 */
#include "Engine/TrailRenderer.h"

#include "Engine/GameObject.h"
#include "Engine/Time.h"

namespace Engine
{
void TrailRenderer::OnEnable()
{
    Renderer::OnEnable();
    // Drops old points so the trail doesn't stretch from where the object was last enabled.
    _points.clear();
}

void TrailRenderer::OnLateUpdate()
{
    double now = Time::time();
    // Points are stored in order of birth, so the first one young enough ends the search. This
    // runs while not emitting as well, letting the tail fade out.
    while (!_points.empty() && now - _points.front().born > _time)
        _points.pop_front();
    if (!_emitting)
        return;
    Vector3 p = transform().position();
    Vector2 here{p.x, p.y};
    if (_points.empty() || Vector2::Distance(_points.back().position, here) >= _minVertexDistance)
        _points.push_back({here, now});
}

Rect TrailRenderer::bounds() const
{
    Vector3 p = transform().position();
    float x0 = p.x, x1 = p.x, y0 = p.y, y1 = p.y;
    for (auto& pt : _points)
    {
        x0 = std::min(x0, pt.position.x);
        x1 = std::max(x1, pt.position.x);
        y0 = std::min(y0, pt.position.y);
        y1 = std::max(y1, pt.position.y);
    }
    // The outline is widened by half the larger end width, as the strip extends to both sides of
    // its points.
    float half = std::max(_startWidth, _endWidth) * _widthMultiplier * 0.5f;
    return {x0 - half, y0 - half, x1 - x0 + 2 * half, y1 - y0 + 2 * half};
}

void TrailRenderer::Draw(Painter& painter, const Camera& camera)
{
    // This also keeps the age calculation below from dividing by zero.
    if (_points.empty() || _time <= 0.0f)
        return;
    double now = Time::time();
    float ppu = camera.pixelsPerUnit();
    Color tint = material().TintValue();
    std::vector<StripPoint> strip;
    strip.reserve(_points.size() + 1);
    auto add = [&](Vector2 p, double born) {
        // 0 at the head (now), 1 at the end of life.
        float age = Mathf::Clamp01(static_cast<float>((now - born) / _time));
        strip.push_back({ToScreen(camera, {p.x, p.y, 0}),
                         Mathf::LerpUnclamped(_startWidth, _endWidth, age) * _widthMultiplier * ppu,
                         Color::LerpUnclamped(_startColor, _endColor, age) * tint});
    };
    for (auto& pt : _points)
        add(pt.position, pt.born);
    Vector3 head = transform().position();
    // The recorded points lag behind by up to the minimum distance, so the live position closes
    // the gap at age 0.
    if (_emitting)
        add({head.x, head.y}, now);
    painter.DrawStrip(strip);
}
} // namespace Engine
