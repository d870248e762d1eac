#pragma once
// 2D helpers on transforms.
#include <span>

#include "Engine/GameObject.h"
#include "Engine/Math.h"

namespace ApplicationLibrary::Utils
{
class TransformExtensions
{
public:
    TransformExtensions() = delete;

    /// The candidate whose world position is nearest (3D distance) to the transform's world position plus
    /// offset; ties keep the first; null entries are skipped; an empty set gives null.
    static Engine::Transform* GetClosest(const Engine::Transform& transform, std::span<Engine::Transform* const> other,
                                         Engine::Vector3 offset);
    static Engine::Transform* GetClosest(const Engine::Transform& transform, std::span<Engine::Transform* const> other);

    /// Turns the transform about z so that its local up axis points at the world position (a target at the
    /// transform's own position gives -90 degrees).
    static void LookAt2D(Engine::Transform& transform, Engine::Vector3 worldPosition);
    /// The same angle, then clamped between angle - maxZRotation and angle + maxZRotation: unchanged for a
    /// non-negative bound, moved by the bound's magnitude for a negative one.
    static void LookAt2D(Engine::Transform& transform, Engine::Vector3 worldPosition, float maxZRotation);

private:
    static float LookAngle(const Engine::Transform& transform, Engine::Vector3 worldPosition);
};
} // namespace ApplicationLibrary::Utils
