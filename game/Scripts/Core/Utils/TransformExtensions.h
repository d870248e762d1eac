#pragma once
// Maps between the local spaces of two transforms.
#include "Engine/Matrix4x4.h"

namespace Engine
{
class Transform;
}

namespace Core::Utils
{
class TransformExtensions
{
public:
    TransformExtensions() = delete;

    /// `to`'s world-to-local matrix times `from`'s local-to-world matrix: a point of `from`'s local space in
    /// `to`'s local space.
    static Engine::Matrix4x4 TransformTo(const Engine::Transform& from, const Engine::Transform& to);
};
} // namespace Core::Utils
