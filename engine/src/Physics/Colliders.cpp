/*
 * Ties colliders and bodies to the physics world and builds the world-space shapes used for
 * overlap tests. Both register when enabled and unregister when disabled. BuildWorldShape reads
 * the current transform and fills either an outline or a capsule core with a radius, plus the
 * bounds. An empty outline marks the capsule form, which is how Geometry2D picks its test. The
 * queries here rebuild their shapes on every call.
 */
#include <cmath>

#include "Engine/Log.h"
#include "Physics/Geometry2D.h"
#include "Physics/PhysicsWorld.h"

namespace Engine
{
using namespace Geometry2D;

// The derived collider is already destroyed at this point, so code reached from here cannot use
// its BuildWorldShape. OnDisable, where the object is still whole, passes true instead.
Collider2D::~Collider2D() { PhysicsWorld::Unregister(*this, false); }

void Collider2D::OnEnable() { PhysicsWorld::Register(*this); }
void Collider2D::OnDisable() { PhysicsWorld::Unregister(*this, true); }

Vector2 Collider2D::ToWorld(Vector2 local) const
{
    // The offset is added before the transform, so it follows the object's rotation and scale.
    Vector3 p = transform().TransformPoint({_offset.x + local.x, _offset.y + local.y, 0.0f});
    return {p.x, p.y};
}

Bounds2D Collider2D::bounds() const
{
    WorldShape shape;
    BuildWorldShape(shape);
    return shape.bounds;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const
{
    WorldShape shape;
    BuildWorldShape(shape);
    return ShapeContains(shape, worldPoint);
}

bool Collider2D::Overlaps(const Collider2D& other) const
{
    WorldShape a;
    WorldShape b;
    BuildWorldShape(a);
    other.BuildWorldShape(b);
    return ShapesOverlap(a, b);
}

// Walks from this object up through its parents and returns the first enabled body. A disabled
// body is passed over in favour of one further up; null means there is none.
Rigidbody2D* Collider2D::attachedRigidbody() const
{
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        for (auto* body : o->GetComponents<Rigidbody2D>())
            if (body->enabled())
                return body;
    return nullptr;
}

// ---- Box ----

BoxCollider2D::BoxCollider2D(const BoxCollider2DDef& def)
    : Collider2D({.offset = def.offset, .isTrigger = def.isTrigger}), _size(def.size)
{
}

void BoxCollider2D::BuildWorldShape(WorldShape& out) const
{
    const Transform& t = transform();
    Vector2 c = ToWorld({});
    Vector3 ex = t.TransformVector({_size.x * 0.5f, 0.0f, 0.0f});
    Vector3 ey = t.TransformVector({0.0f, _size.y * 0.5f, 0.0f});
    // Corners run around the outline, because the geometry code joins consecutive points into
    // edges. At an identity transform, size (2, 1) gives corners from (-1, -0.5) to (1, 0.5).
    out.polygon.resize(4);
    out.polygon[0] = {c.x - ex.x - ey.x, c.y - ex.y - ey.y};
    out.polygon[1] = {c.x + ex.x - ey.x, c.y + ex.y - ey.y};
    out.polygon[2] = {c.x + ex.x + ey.x, c.y + ex.y + ey.y};
    out.polygon[3] = {c.x - ex.x + ey.x, c.y - ex.y + ey.y};
    out.bounds = PolygonBounds(out.polygon);
}

// ---- Circle ----

CircleCollider2D::CircleCollider2D(const CircleCollider2DDef& def)
    : Collider2D({.offset = def.offset, .isTrigger = def.isTrigger}), _radius(def.radius)
{
}

void CircleCollider2D::BuildWorldShape(WorldShape& out) const
{
    Vector3 s = transform().lossyScale();
    // Drops an outline left in a reused shape, which would otherwise be tested instead of the
    // circle.
    out.polygon.clear();
    out.a = out.b = ToWorld({});
    // The larger axis wins, so uneven scale still gives a circle: radius 0.5 at scale (2, -3)
    // becomes 1.5.
    out.radius = std::fabs(_radius) * std::max(std::fabs(s.x), std::fabs(s.y));
    out.bounds = CapsuleBounds(out.a, out.b, out.radius);
}

// ---- Capsule ----

CapsuleCollider2D::CapsuleCollider2D(const CapsuleCollider2DDef& def)
    : Collider2D({.offset = def.offset, .isTrigger = def.isTrigger}), _size(def.size), _direction(def.direction)
{
}

void CapsuleCollider2D::BuildWorldShape(WorldShape& out) const
{
    const Transform& t = transform();
    Vector3 s = t.lossyScale();
    float w = std::fabs(_size.x * s.x);
    float h = std::fabs(_size.y * s.y);
    bool vertical = _direction == CapsuleDirection2D::Vertical;
    float radius = (vertical ? w : h) * 0.5f;
    // The size includes the round caps, so the core is what remains after them: a vertical 1 x 3
    // capsule has radius 0.5 and half core 1. If the length is below the width, the core clamps to
    // zero and a circle remains.
    float half = std::max(0.0f, (vertical ? h : w) * 0.5f - radius);
    // The core runs along the object's rotated local axis; its length is already in world units.
    float angle = t.rotationZ() * Deg2Rad;
    // Local up or local right turned by the angle; at 90 degrees the vertical axis is (-1, 0).
    Vector2 axis = vertical ? Vector2{-std::sin(angle), std::cos(angle)} : Vector2{std::cos(angle), std::sin(angle)};
    Vector2 c = ToWorld({});
    out.polygon.clear();
    out.a = Sub(c, Mul(axis, half));
    out.b = Add(c, Mul(axis, half));
    out.radius = radius;
    out.bounds = CapsuleBounds(out.a, out.b, radius);
}

// ---- Polygon ----

PolygonCollider2D::PolygonCollider2D(PolygonCollider2DDef def)
    : Collider2D({.offset = def.offset, .isTrigger = def.isTrigger}), _points(std::move(def.points))
{
    if (_points.size() < 3)
    {
        // An empty outline takes the default square silently; one or two points are logged as a
        // mistake.
        if (!_points.empty())
            Log::Error("[Physics2D] a polygon collider needs at least 3 points; using a 1 x 1 square");
        _points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    }
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points)
{
    // Together with the constructor's fallback this keeps at least 3 points in _points, which
    // PolygonBounds needs because it reads the first point unchecked.
    if (points.size() < 3)
    {
        Log::Error("[Physics2D] a polygon collider needs at least 3 points; the outline is unchanged");
        return;
    }
    _points = std::move(points);
}

void PolygonCollider2D::BuildWorldShape(WorldShape& out) const
{
    out.polygon.resize(_points.size());
    for (size_t i = 0; i < _points.size(); ++i)
        out.polygon[i] = ToWorld(_points[i]);
    out.bounds = PolygonBounds(out.polygon);
}

// ---- Body ----

Rigidbody2D::Rigidbody2D(const Rigidbody2DDef& def)
    : _bodyType(def.bodyType), _velocity(def.velocity), _angularVelocity(def.angularVelocity),
      _gravityScale(def.gravityScale), _simulated(def.simulated)
{
}

Vector2 Rigidbody2D::position() const
{
    Vector3 p = transform().position();
    return {p.x, p.y};
}

void Rigidbody2D::MovePosition(Vector2 worldPoint)
{
    // Just stores the request and leaves the transform alone; a later call replaces a target not
    // yet used.
    _hasMoveTarget = true;
    _moveTarget = worldPoint;
}

void Rigidbody2D::OnEnable() { PhysicsWorld::RegisterBody(*this); }
void Rigidbody2D::OnDisable() { PhysicsWorld::UnregisterBody(*this); }
} // namespace Engine
