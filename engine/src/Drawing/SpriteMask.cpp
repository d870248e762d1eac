/*
 * Gives a mask's world rectangle, centred on its transform, and finds the mask that applies to an
 * object.
 */
#include "Engine/SpriteMask.h"

#include "Engine/GameObject.h"
#include "Engine/SpriteCatalogue.h"

namespace Engine
{
Vector2 SpriteMask::size() const
{
    if (_sizeSet)
        return _size;
    const SpriteInfo* info = _sprite.empty() ? nullptr : SpriteCatalogue::Instance().Find(_sprite);
    return info ? info->worldSize() : Vector2{1.0f, 1.0f};
}

Rect SpriteMask::bounds() const
{
    Vector3 p = transform().position();
    Vector3 s = transform().lossyScale();
    Vector2 sz = size();
    float w = std::fabs(sz.x * s.x), h = std::fabs(sz.y * s.y);
    return {p.x - w * 0.5f, p.y - h * 0.5f, w, h};
}

// Searches the object's own subtree first, then that of each ancestor, so a mask on a sibling is
// found before one further up. Disabled masks are passed over.
SpriteMask* SpriteMask::NearestTo(const GameObject& object)
{
    for (const GameObject* o = &object; o; o = o->parent())
        for (SpriteMask* m : o->GetComponentsInChildren<SpriteMask>())
            if (m->isActiveAndEnabled())
                return m;
    return nullptr;
}
} // namespace Engine
