/*
 * Joins two local spaces by way of world space; the right-hand matrix applies first, so the order
 * matters.
 */
#include "Scripts/Core/Utils/TransformExtensions.h"

#include "Engine/GameObject.h"

namespace Core::Utils
{
Engine::Matrix4x4 TransformExtensions::TransformTo(const Engine::Transform& from, const Engine::Transform& to)
{
    return Engine::WorldToLocalMatrix(to) * Engine::LocalToWorldMatrix(from);
}
} // namespace Core::Utils
