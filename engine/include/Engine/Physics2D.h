#pragma once
// Our small 2D physics: colliders, an optional body, trigger events at each fixed step, layers with a
// collision matrix, and point and ray queries.
//
// Trigger rules (the physics pass runs inside each fixed step, after the components' OnFixedStep):
// - A pair of colliders is considered when both are enabled on objects active in hierarchy, at least one of
//   them is a trigger, their layers collide (see IgnoreLayerCollision), they sit on different objects and are
//   not attached to the same body.
// - Shapes are taken from the current transforms at the moment of the pass (no interpolation, no sweeping).
// - Each step: OnTriggerExit for pairs that stopped overlapping, then, pair by pair, OnTriggerEnter for a new
//   pair followed by OnTriggerStay for every overlapping pair (the new ones included; the delta is the fixed
//   step). Pairs are visited in a fixed order (the colliders' enable order), so runs repeat exactly.
// - Disabling a collider, deactivating or destroying its object sends OnTriggerExit at once for its pairs;
//   enabling it again makes them enter again at the next pass.
// - The events reach every behaviour on each collider's object (disabled ones too, so a component can enable
//   itself on contact) and, when the collider belongs to a body on another object, the behaviours there.
// - There is no collision response: solid colliders overlap freely; only triggers report.
#include <cstdint>
#include <limits>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"

namespace Engine
{
class Rigidbody2D;

/// Axis-aligned box in world units.
struct Bounds2D
{
    Vector2 min{};
    Vector2 max{};

    Vector2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    Vector2 size() const { return {max.x - min.x, max.y - min.y}; }
    Vector2 extents() const { return {(max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Intersects(const Bounds2D& o) const
    {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

/// Result of a ray cast; `collider` is null when nothing was hit.
struct RaycastHit2D
{
    Collider2D* collider = nullptr;
    /// World point of the hit (the origin when the ray starts inside the collider).
    Vector2 point{};
    /// Surface normal at the hit (the reversed direction when the ray starts inside).
    Vector2 normal{};
    /// World distance from the origin.
    float distance = 0.0f;
    /// distance / the ray's maximum distance (0 for an infinite ray).
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

/// Fields shared by every collider kind.
struct Collider2DDef
{
    /// Centre offset in the object's local space (scaled and rotated with it).
    Vector2 offset{};
    bool isTrigger = false;
};

/// Base of the collider components. Shape values are local and scaled by the transform's lossy scale.
class Collider2D : public Behaviour
{
public:
    ~Collider2D() override;

    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 value) { _offset = value; }
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool value) { _isTrigger = value; }

    /// World axis-aligned box around the shape on the current transform (also while disabled).
    Bounds2D bounds() const;
    /// True when the world point lies inside the shape (edges included).
    bool OverlapPoint(Vector2 worldPoint) const;
    /// True when the two shapes overlap now (ignores layers, enabled flags and triggers).
    bool Overlaps(const Collider2D& other) const;
    /// The body this collider moves with: a Rigidbody2D on its object or the nearest parent, else null.
    Rigidbody2D* attachedRigidbody() const;
    /// True while the collider takes part in the physics (enabled on an active object).
    bool IsRegistered() const { return _physicsId != 0; }

    /// The shape on the current transform, as the pass sees it.
    struct WorldShape
    {
        /// Convex or concave outline, counter-clockwise or not; empty for capsules and circles.
        std::vector<Vector2> polygon;
        /// Capsule core segment (a == b for a circle) and radius; used when polygon is empty.
        Vector2 a{};
        Vector2 b{};
        float radius = 0.0f;
        Bounds2D bounds;
    };
    virtual void BuildWorldShape(WorldShape& out) const = 0;

protected:
    explicit Collider2D(const Collider2DDef& def) : _offset(def.offset), _isTrigger(def.isTrigger) {}
    void OnEnable() override;
    void OnDisable() override;
    /// The world point of the local point (offset + p), on the current transform.
    Vector2 ToWorld(Vector2 local) const;

private:
    friend struct PhysicsAccess;
    Vector2 _offset;
    bool _isTrigger;
    uint32_t _physicsId = 0;
};

struct BoxCollider2DDef
{
    Vector2 offset{};
    bool isTrigger = false;
    /// Local size (scaled by the transform); default 1 x 1.
    Vector2 size{1.0f, 1.0f};
};

class BoxCollider2D final : public Collider2D
{
public:
    explicit BoxCollider2D(const BoxCollider2DDef& def = {});
    Vector2 size() const { return _size; }
    void SetSize(Vector2 value) { _size = value; }
    void BuildWorldShape(WorldShape& out) const override;

private:
    Vector2 _size;
};

struct CircleCollider2DDef
{
    Vector2 offset{};
    bool isTrigger = false;
    /// Local radius, scaled by the larger of the transform's |scale.x| and |scale.y|; default 0.5.
    float radius = 0.5f;
};

class CircleCollider2D final : public Collider2D
{
public:
    explicit CircleCollider2D(const CircleCollider2DDef& def = {});
    float radius() const { return _radius; }
    void SetRadius(float value) { _radius = value; }
    void BuildWorldShape(WorldShape& out) const override;

private:
    float _radius;
};

enum class CapsuleDirection2D
{
    Vertical,
    Horizontal,
};

struct CapsuleCollider2DDef
{
    Vector2 offset{};
    bool isTrigger = false;
    /// Local width and height of the whole capsule (caps included); default 0.5 x 1.
    Vector2 size{0.5f, 1.0f};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
};

class CapsuleCollider2D final : public Collider2D
{
public:
    explicit CapsuleCollider2D(const CapsuleCollider2DDef& def = {});
    Vector2 size() const { return _size; }
    void SetSize(Vector2 value) { _size = value; }
    CapsuleDirection2D direction() const { return _direction; }
    void SetDirection(CapsuleDirection2D value) { _direction = value; }
    void BuildWorldShape(WorldShape& out) const override;

private:
    Vector2 _size;
    CapsuleDirection2D _direction;
};

struct PolygonCollider2DDef
{
    Vector2 offset{};
    bool isTrigger = false;
    /// Local outline, at least 3 points, simple (convex or concave); empty: a 1 x 1 square.
    std::vector<Vector2> points;
};

class PolygonCollider2D final : public Collider2D
{
public:
    explicit PolygonCollider2D(PolygonCollider2DDef def = {});
    const std::vector<Vector2>& points() const { return _points; }
    /// Fewer than 3 points are refused (logged) and the outline stays as it was.
    void SetPoints(std::vector<Vector2> points);
    void BuildWorldShape(WorldShape& out) const override;

private:
    std::vector<Vector2> _points;
};

enum class RigidbodyType2D
{
    /// Moved by its velocity and gravity.
    Dynamic,
    /// Moved by its velocity and by code; no gravity. The default.
    Kinematic,
    /// Never moves by itself.
    Static,
};

struct Rigidbody2DDef
{
    RigidbodyType2D bodyType = RigidbodyType2D::Kinematic;
    Vector2 velocity{};
    /// Degrees per second about z.
    float angularVelocity = 0.0f;
    /// Multiplies Physics2D::gravity() for Dynamic bodies.
    float gravityScale = 1.0f;
    bool simulated = true;
};

/// Optional body for moving colliders: the colliders on its object and below move with it and do not
/// trigger one another. Integrated at each fixed step before the trigger pass.
class Rigidbody2D final : public Behaviour
{
public:
    explicit Rigidbody2D(const Rigidbody2DDef& def = {});

    RigidbodyType2D bodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D value) { _bodyType = value; }
    Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 value) { _velocity = value; }
    float angularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond) { _angularVelocity = degreesPerSecond; }
    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float value) { _gravityScale = value; }
    bool simulated() const { return _simulated; }
    void SetSimulated(bool value) { _simulated = value; }

    /// World position of the body's object (x, y).
    Vector2 position() const;
    /// Moves the body's object to the world point at the next fixed step (before the trigger pass).
    void MovePosition(Vector2 worldPoint);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct PhysicsAccess;
    RigidbodyType2D _bodyType;
    Vector2 _velocity;
    float _angularVelocity;
    float _gravityScale;
    bool _simulated;
    bool _hasMoveTarget = false;
    Vector2 _moveTarget{};
};

/// Scene-wide settings and queries. Queries see enabled colliders on active objects only.
class Physics2D
{
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    /// Every layer but "Ignore Raycast": the default mask of the queries.
    static constexpr uint32_t DefaultRaycastLayers = ~(1u << Layers::IgnoreRaycast);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// The topmost collider at the point (the smallest world z, then the latest enabled), or null.
    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = DefaultRaycastLayers);
    /// Every collider at the point, ordered by increasing world z, then by enable order.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = DefaultRaycastLayers);
    /// Every collider overlapping the circle, in enable order.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     uint32_t layerMask = DefaultRaycastLayers);
    /// The nearest hit along the ray (direction need not be normalised; zero direction hits nothing).
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                uint32_t layerMask = DefaultRaycastLayers);
    /// Every hit along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                uint32_t layerMask = DefaultRaycastLayers);

    /// Whether queries report trigger colliders (default true).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    /// Layer collision matrix (layers 0..31; all pairs collide by default). Out-of-range layers are logged.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// Restores the matrix to "everything collides".
    static void ResetLayerCollisionMatrix();

    /// Gravity for Dynamic bodies, world units per second squared; default (0, -9.81).
    static Vector2 gravity();
    static void SetGravity(Vector2 value);

    /// Broad phase of the trigger pass and the queries. Grid (default) and BruteForce give the same results.
    enum class BroadPhase
    {
        Grid,
        BruteForce,
    };
    static void SetBroadPhase(BroadPhase value);
    static BroadPhase broadPhase();

    /// Runs one trigger pass now (the loop does it at every fixed step; tests and tools may call it).
    static void Simulate(float step);
    /// Colliders taking part right now.
    static size_t RegisteredColliderCount();
    /// Overlapping trigger pairs after the last pass.
    static size_t ActivePairCount();
};
} // namespace Engine
