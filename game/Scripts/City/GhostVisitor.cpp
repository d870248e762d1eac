/*
 * Picks a ghost's sprite and mirroring from its direction of travel and switches its trail.
 * SetDirection reads the two sprite names, so SetParts has to come first for the look to be right.
 * The direction is kept, which lets InvertDirection turn the ghost round by passing its negative
 * back in.
 */
#include "Scripts/City/GhostVisitor.h"

#include <cmath>

#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"

namespace
{
float Sign(float value) { return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f); }
} // namespace

void GhostVisitor::SetParts(Engine::SpriteRenderer* renderer, std::string leftUpSprite, std::string rightDownSprite,
                            Engine::GameObject* trail)
{
    _renderer = renderer;
    _leftUpSprite = std::move(leftUpSprite);
    _rightDownSprite = std::move(rightDownSprite);
    _trail = trail;
}

void GhostVisitor::SetDirection(Engine::Vector3 direction)
{
    _direction = direction;
    auto scale = transform().localScale();
    auto* renderer = _renderer.Get();
    // Level movement counts as downward and takes the down-right sprite.
    if (direction.y <= 0.0f)
    {
        if (renderer)
            renderer->SetSprite(_rightDownSprite);
        // Taking the absolute value drops any earlier mirroring: a scale of -0.5 with a direction
        // to the right becomes 0.5.
        scale.x = std::fabs(scale.x) * Sign(direction.x);
    }
    else
    {
        if (renderer)
            renderer->SetSprite(_leftUpSprite);
        // This sprite faces left, so the sign is reversed: moving right gives -0.5 and mirrors it.
        scale.x = -std::fabs(scale.x) * Sign(direction.x);
    }
    scale.z = 1.0f;
    transform().SetLocalScale(scale);
}

void GhostVisitor::EnableTrails()
{
    if (auto* trail = _trail.Get())
        trail->SetActive(true);
}

void GhostVisitor::DisableTrails()
{
    if (auto* trail = _trail.Get())
        trail->SetActive(false);
}

bool GhostVisitor::TrailShown() const
{
    auto* trail = _trail.Get();
    return trail && trail->activeSelf();
}

void GhostVisitor::SetSortingLayer(const std::string& layerName, int order)
{
    if (auto* renderer = _renderer.Get())
    {
        renderer->SetSortingLayerName(layerName);
        renderer->SetSortingOrder(order);
    }
}
