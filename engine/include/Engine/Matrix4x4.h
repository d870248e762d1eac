#pragma once
// A 4 x 4 transformation matrix (column vectors: a point is multiplied on the right), and the matrices of a
// transform in the engine's own model: scale by the lossy scale, rotate about z, then translate.
#include "Engine/Math.h"

namespace Engine
{
class Transform;

struct Matrix4x4
{
    /// m[row][column].
    float m[4][4] = {
        {1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};

    static constexpr Matrix4x4 identity() { return {}; }
    /// Translation, then a rotation of `degrees` about z, then the scale: T x R x S.
    static Matrix4x4 TRS(Vector3 translation, float degrees, Vector3 scale);

    Matrix4x4 operator*(const Matrix4x4& other) const;
    /// The point with w = 1.
    Vector3 MultiplyPoint(Vector3 point) const;
    /// The vector with w = 0.
    Vector3 MultiplyVector(Vector3 vector) const;
    /// The inverse of an affine matrix (the last row 0 0 0 1); a singular part maps to zero.
    Matrix4x4 InverseAffine() const;
};

/// Local space of the transform to world space; agrees with Transform::TransformPoint.
Matrix4x4 LocalToWorldMatrix(const Transform& transform);
/// World space to the transform's local space; agrees with Transform::InverseTransformPoint.
Matrix4x4 WorldToLocalMatrix(const Transform& transform);
} // namespace Engine
