#pragma once
// A mask area for sprite renderers whose mask interaction is VisibleInsideMask.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"

namespace Engine
{
/// The mask is the rectangle of its sprite's art (or `size`), at the object's position and scale, taken
/// axis-aligned. It draws nothing itself.
class SpriteMask : public Behaviour
{
public:
    const std::string& sprite() const { return _sprite; }
    void SetSprite(std::string name) { _sprite = std::move(name); }
    /// Area in world units before scale; defaults to the sprite's size (1 x 1 without a sprite).
    Vector2 size() const;
    void SetSize(Vector2 value)
    {
        _size = value;
        _sizeSet = true;
    }
    /// World-space area.
    Rect bounds() const;

    /// The mask a renderer on `object` is clipped by: the first active mask found on the object, then among
    /// the descendants of each parent going up. Null when none.
    static SpriteMask* NearestTo(const GameObject& object);

private:
    std::string _sprite;
    Vector2 _size{1.0f, 1.0f};
    bool _sizeSet = false;
};
} // namespace Engine
