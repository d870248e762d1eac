/*
 * Turns a sprite's catalogue entry and transform into a screen quad and hands it to the painter.
 * WorldCorners does the geometry for both Draw and bounds, so the two agree on rotation, scale and
 * pivot. An unknown sprite falls back to one world unit square with a centred pivot.
 */
#include "Engine/SpriteRenderer.h"

#include "Engine/GameObject.h"
#include "Engine/SpriteCatalogue.h"
#include "Engine/SpriteMask.h"

namespace Engine
{
namespace
{
const SpriteInfo* Info(const std::string& name)
{
    return name.empty() ? nullptr : SpriteCatalogue::Instance().Find(name);
}
} // namespace

Vector2 SpriteRenderer::spriteWorldSize() const
{
    const SpriteInfo* info = Info(_sprite);
    return info ? info->worldSize() : Vector2{1.0f, 1.0f};
}

Vector2 SpriteRenderer::size() const { return _sizeSet ? _size : spriteWorldSize(); }

std::array<Vector2, 4> SpriteRenderer::WorldCorners() const
{
    const SpriteInfo* info = Info(_sprite);
    Vector2 pivot = info ? info->pivot : Vector2{0.5f, 0.5f};
    // Simple mode ignores a size set on the renderer; the other modes use it.
    Vector2 drawn = _drawMode == SpriteDrawMode::Simple ? spriteWorldSize() : size();
    const Transform& t = transform();
    std::array<Vector2, 4> out;
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i)
    {
        // Shifts by the pivot before scaling to the drawn size. With pivot (0.5, 0) and size 2 x
        // 4, x runs from -1 to 1 and y from 0 to 4.
        Vector3 local{(uv[i].x - pivot.x) * drawn.x, (uv[i].y - pivot.y) * drawn.y, 0.0f};
        Vector3 w = t.TransformPoint(local);
        out[i] = {w.x, w.y};
    }
    return out;
}

Rect SpriteRenderer::bounds() const
{
    auto c = WorldCorners();
    Quad q{{c[0], c[1], c[2], c[3]}};
    return q.Bounds();
}

void SpriteRenderer::Draw(Painter& painter, const Camera& camera)
{
    if (_sprite.empty())
        return;
    auto c = WorldCorners();
    float z = transform().position().z;
    SpriteDraw d;
    d.sprite = _sprite;
    for (int i = 0; i < 4; ++i)
        d.quad.corners[i] = ToScreen(camera, {c[i].x, c[i].y, z});
    const Material& m = material();
    d.tint = _color * m.TintValue();
    d.flipX = _flipX;
    d.flipY = _flipY;
    d.material = m.DrawValues();
    if (_drawMode == SpriteDrawMode::Sliced)
    {
        d.sliced = true;
        // Borders keep their world size: art pixels over pixels-per-unit, in screen pixels.
        const SpriteInfo* info = Info(_sprite);
        Vector3 scale = transform().lossyScale();
        // With 50 screen pixels per unit, art at 100 per unit and a scale of 2, the factor is 50 /
        // 100 * 2 = 1.
        d.sliceScale = info ? camera.pixelsPerUnit() / info->pixelsPerUnit * std::fabs(scale.x) : 1.0f;
    }
    bool clipped = false;
    if (_maskInteraction == SpriteMaskInteraction::VisibleInsideMask)
    {
        SpriteMask* mask = SpriteMask::NearestTo(gameObject());
        // Leaves before PushClip, so the clip stack stays balanced.
        if (!mask)
            return; // nothing to be visible inside
        Rect b = mask->bounds();
        Vector2 p0 = ToScreen(camera, {b.xMin(), b.yMin(), 0}), p1 = ToScreen(camera, {b.xMax(), b.yMax(), 0});
        painter.PushClip({p0.x, p0.y, p1.x - p0.x, p1.y - p0.y});
        clipped = true;
    }
    painter.DrawSprite(d);
    if (clipped)
        painter.PopClip();
}
} // namespace Engine
