/*
 * Gives each renderer its own material, keeps it listed in Drawables while enabled, and counts it
 * as visible when it is active and its bounds are visible to a camera.
 */
#include "Engine/Renderer.h"

#include "Engine/Camera.h"

namespace Engine
{
Renderer::Renderer() : _material(std::make_unique<Material>()) {}

Renderer::~Renderer() { Drawables::Unregister(*this); }

void Renderer::OnEnable() { Drawables::Register(*this, *this); }

void Renderer::OnDisable() { Drawables::Unregister(*this); }

bool Renderer::isVisible() const { return isActiveAndEnabled() && Camera::IsVisibleToAny(bounds()); }

Vector2 Renderer::ToScreen(const Camera& camera, Vector3 world)
{
    Vector3 s = camera.WorldToScreenPoint(world);
    return {s.x, s.y};
}
} // namespace Engine
