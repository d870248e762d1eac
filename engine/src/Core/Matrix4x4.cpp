/*
 * Builds, multiplies and inverts 4 x 4 transforms for column vectors, with the translation in the
 * last column. The two free functions at the end turn a Transform into its world matrix and that
 * matrix's inverse.
 */
#include "Engine/Matrix4x4.h"

#include <cmath>

#include "Engine/GameObject.h"

namespace Engine
{
Matrix4x4 Matrix4x4::TRS(Vector3 translation, float degrees, Vector3 scale)
{
    const float radians = degrees * Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    Matrix4x4 r;
    // The product of scale, then rotation about z, then translation, the order
    // Transform::TransformPoint uses. Entries not assigned here keep the default constructor's
    // values, so the bottom row depends on it.
    r.m[0][0] = c * scale.x;
    r.m[0][1] = -s * scale.y;
    r.m[0][3] = translation.x;
    r.m[1][0] = s * scale.x;
    r.m[1][1] = c * scale.y;
    r.m[1][3] = translation.y;
    r.m[2][2] = scale.z;
    r.m[2][3] = translation.z;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& other) const
{
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
        {
            float sum = 0.0f;
            // In a product A * B, B acts on the point first.
            for (int k = 0; k < 4; ++k)
                sum += m[row][k] * other.m[k][column];
            r.m[row][column] = sum;
        }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const
{
    // The bottom row is ignored and nothing is divided by w, so this suits affine matrices but not
    // projections.
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const
{
    // Leaves out the translation column, as directions have no position.
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::InverseAffine() const
{
    // The 3 x 3 part by its adjugate, then the translation moved through it.
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Matrix4x4 r;
    // A zero scale on some axis makes the matrix singular. The result then sends every point to
    // the origin instead of dividing by zero.
    if (std::fabs(det) < 1e-20f)
    {
        for (auto& row : r.m)
            for (float& v : row)
                v = 0.0f;
        r.m[3][3] = 1.0f;
        return r;
    }
    const float inv = 1.0f / det;
    r.m[0][0] = (e * i - f * h) * inv;
    r.m[0][1] = (c * h - b * i) * inv;
    r.m[0][2] = (b * f - c * e) * inv;
    r.m[1][0] = (f * g - d * i) * inv;
    r.m[1][1] = (a * i - c * g) * inv;
    r.m[1][2] = (c * d - a * f) * inv;
    r.m[2][0] = (d * h - e * g) * inv;
    r.m[2][1] = (b * g - a * h) * inv;
    r.m[2][2] = (a * e - b * d) * inv;
    const Vector3 t{m[0][3], m[1][3], m[2][3]};
    // From world = A * p + t follows p = inverse(A) * world - inverse(A) * t. With scale 2 and
    // translation 10 the inverse has scale 0.5 and translation -5, so 14 maps to 7 - 5 = 2.
    // MultiplyVector reads the finished 3 x 3 part alone, so r can be used here already.
    const Vector3 moved = r.MultiplyVector(t);
    r.m[0][3] = -moved.x;
    r.m[1][3] = -moved.y;
    r.m[2][3] = -moved.z;
    return r;
}

Matrix4x4 LocalToWorldMatrix(const Transform& transform)
{
    return Matrix4x4::TRS(transform.position(), transform.rotationZ(), transform.lossyScale());
}

Matrix4x4 WorldToLocalMatrix(const Transform& transform) { return LocalToWorldMatrix(transform).InverseAffine(); }
} // namespace Engine
