#pragma once
// A sprite from the catalogue drawn at its object's transform.
#include <string>

#include "Engine/Renderer.h"

namespace Engine
{
enum class SpriteDrawMode
{
    /// The art at its own size times the transform's scale.
    Simple,
    /// Nine-sliced to `size` (stretched when the art has no border).
    Sliced,
    /// Drawn at `size` (stretched: tiling is not drawn).
    Tiled,
};

enum class SpriteMaskInteraction
{
    None,
    /// Drawn only inside the bounds of the nearest SpriteMask (the closest in the hierarchy).
    VisibleInsideMask,
    /// Not clipped (drawn in full).
    VisibleOutsideMask,
};

class SpriteRenderer : public Renderer
{
public:
    /// Catalogue name; empty draws nothing, a missing name draws a magenta placeholder.
    const std::string& sprite() const { return _sprite; }
    void SetSprite(std::string name) { _sprite = std::move(name); }
    Color color() const { return _color; }
    void SetColor(Color value) { _color = value; }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool value) { _flipX = value; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool value) { _flipY = value; }
    SpriteDrawMode drawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    /// Drawn size in world units (Sliced and Tiled). Defaults to the art's size.
    Vector2 size() const;
    void SetSize(Vector2 value)
    {
        _size = value;
        _sizeSet = true;
    }
    SpriteMaskInteraction maskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction value) { _maskInteraction = value; }

    /// The art's size in world units, before the transform's scale.
    Vector2 spriteWorldSize() const;
    /// The world corners of the drawn sprite (bottom-left, bottom-right, top-right, top-left).
    std::array<Vector2, 4> WorldCorners() const;
    Rect bounds() const override;
    void Draw(Painter& painter, const Camera& camera) override;

private:
    std::string _sprite;
    Color _color = Color::white();
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vector2 _size{1.0f, 1.0f};
    bool _sizeSet = false;
    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
};
} // namespace Engine
