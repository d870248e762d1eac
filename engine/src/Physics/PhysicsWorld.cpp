/*
 * Holds every registered collider and body in one static state and turns overlaps between
 * colliders into trigger callbacks. A step moves the bodies, builds one world shape per collider,
 * collects candidate pairs from their boxes, tests those exactly, and merges the result with the
 * pairs of the step before to decide which exit, enter or stay. Nothing is pushed apart: a pair
 * without a trigger is dropped early. Colliders carry an id, 0 while unregistered, and the sorted
 * order of ids and pair keys is what the binary searches and the merge depend on. The queries
 * share the registry but build their own shapes, so they do not wait for a step.
 */
#include "Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Core/World.h"
#include "Engine/Log.h"
#include "Engine/Time.h"
#include "Physics/Geometry2D.h"

namespace Engine
{
using namespace Geometry2D;

/// Reaches the private fields of colliders and bodies.
struct PhysicsAccess
{
    // Returned by reference so that Register, Unregister and Reset can write the id; 0 means not
    // registered.
    static uint32_t& Id(Collider2D& c) { return c._physicsId; }
    static uint32_t Id(const Collider2D& c) { return c._physicsId; }
    // Consumes the request: the flag is cleared, so one target moves the body in one step only.
    // When there is none, out is left untouched.
    static bool TakeMoveTarget(Rigidbody2D& b, Vector2& out)
    {
        if (!b._hasMoveTarget)
            return false;
        b._hasMoveTarget = false;
        out = b._moveTarget;
        return true;
    }
};

namespace
{
/// Forms pointers to Behaviour's protected trigger callbacks (allowed through a derived class).
struct TriggerCalls : Behaviour
{
    using Fn = void (Behaviour::*)(Collider2D&);
    static Fn Enter() { return &TriggerCalls::OnTriggerEnter; }
    static Fn Stay() { return &TriggerCalls::OnTriggerStay; }
    static Fn Exit() { return &TriggerCalls::OnTriggerExit; }
};

// One registered collider. The raw pointer is used unchecked in the pass and the queries, so a
// collider has to be unregistered before it dies; ref is the handle copied into pairs, which may
// outlive the registration.
struct Entry
{
    Collider2D* collider;
    Ref<Collider2D> ref;
    uint32_t id;
    Rigidbody2D* body = nullptr;   // refreshed at each pass
    Collider2D::WorldShape last{}; // the shape of the last pass
    bool hasLast = false;
    bool moved = true; // the shape differs from the last pass's
};

// Two overlapping colliders, ordered by id. The entered flag records that OnTriggerEnter was
// started for the pair, and only such pairs are owed an OnTriggerExit.
struct Pair
{
    uint32_t lo;
    uint32_t hi;
    Ref<Collider2D> a; // id lo
    Ref<Collider2D> b; // id hi
    bool entered;
    // The bodies of a and b as the pass found them; destruction is deferred, so they stay valid in the pass.
    Rigidbody2D* bodyA = nullptr;
    Rigidbody2D* bodyB = nullptr;

    // Puts lo in the upper half, so comparing keys orders pairs by lo and then hi: (1, 5) sorts
    // before (2, 3).
    uint64_t Key() const { return (uint64_t(lo) << 32) | hi; }
};

/// The narrow-phase answer for a pair of ids, kept for the next pass.
struct Tested
{
    uint64_t key;
    bool overlap;
};

struct CellItem
{
    uint64_t cell;
    uint32_t index;
};

struct State
{
    // New ids come from a growing counter and are appended, so a smaller index also means a
    // smaller id. Unregister's binary search and the pair keys in Step need this.
    std::vector<Entry> colliders; // enable order, ids increasing
    std::vector<Ref<Rigidbody2D>> bodies;
    uint32_t nextId = 1;
    std::vector<Pair> pairs; // sorted by (lo, hi)
    // Kept symmetric by IgnoreLayerCollision, so a lookup may name the two layers in either order.
    bool ignore[32][32] = {};
    bool queriesHitTriggers = true;
    Vector2 gravity{0.0f, -9.81f};
    Physics2D::BroadPhase broadPhase = Physics2D::BroadPhase::Grid;
    // Set while Step sends callbacks; a nested Step would overwrite the pairs and scratch lists in
    // use.
    bool inPass = false;

    // Scratch of the pass, kept for its capacity.
    std::vector<Shape> shapes;
    std::vector<CellItem> cells;
    std::vector<uint32_t> oversized;
    std::vector<std::pair<uint32_t, uint32_t>> candidates;
    std::vector<Pair> found;
    // Narrow-phase answers of the last pass and of this one: a pair whose shapes did not change keeps its answer.
    std::vector<Tested> tested;
    std::vector<Tested> testing;
};

// Compares exactly, without a tolerance, because a stored overlap answer may be reused only for
// the very same input. The cheap fields go first, and the polygon sizes must match before the
// points are indexed.
bool SameShape(const Shape& x, const Shape& y)
{
    auto same = [](Vector2 p, Vector2 q) { return p.x == q.x && p.y == q.y; };
    if (!same(x.bounds.min, y.bounds.min) || !same(x.bounds.max, y.bounds.max) || x.radius != y.radius ||
        !same(x.a, y.a) || !same(x.b, y.b) || x.polygon.size() != y.polygon.size())
        return false;
    for (size_t i = 0; i < x.polygon.size(); ++i)
        if (!same(x.polygon[i], y.polygon[i]))
            return false;
    return true;
}

// The state is built on the first call, so it does not depend on the order in which static objects
// of other files are initialised.
State& S()
{
    static State state;
    return state;
}

// Needs s.pairs sorted by key. The pointer is good only until the vector changes, and a callback
// can erase from it, so Step looks the pair up again after sending an event.
Pair* FindPair(uint32_t lo, uint32_t hi)
{
    auto& pairs = S().pairs;
    uint64_t key = (uint64_t(lo) << 32) | hi;
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key, [](const Pair& p, uint64_t k) { return p.Key() < k; });
    return it != pairs.end() && it->Key() == key ? &*it : nullptr;
}

bool LayerValid(int layer) { return layer >= 0 && layer < 32; }

// A layer outside 0..31 collides with everything and never reaches the matrix as an index. InMask
// takes the opposite side: such a layer matches no query.
bool LayersCollide(int a, int b)
{
    if (!LayerValid(a) || !LayerValid(b))
        return true;
    return !S().ignore[a][b];
}

// Layer 3 is bit 1 << 3 = 8, so the mask 0x8 selects that layer alone. The range check comes first
// because a shift by 32 or more is undefined.
bool InMask(const Collider2D& c, uint32_t mask)
{
    int layer = c.gameObject().layer();
    return LayerValid(layer) && (mask & (1u << layer)) != 0;
}

/// Sends one trigger callback to every behaviour on the collider's object and on its body's object.
void Deliver(TriggerCalls::Fn fn, const char* context, Collider2D& self, Collider2D& other, Rigidbody2D* body)
{
    auto sendTo = [&](GameObject& object) {
        // By index: a callback may add components; destruction is deferred, so none disappear meanwhile.
        for (size_t i = 0; i < object.components().size(); ++i)
        {
            Behaviour* b = object.components()[i].get();
            World::Guard(context, b, [&] { (b->*fn)(other); });
        }
    };
    GameObject& own = self.gameObject();
    sendTo(own);
    // A body on the collider's own object was already served by the first call, so it must not get
    // the event twice.
    if (body && &body->gameObject() != &own)
        sendTo(body->gameObject());
}

// Looks the bodies up at the moment of sending. Exit events need this, since the body pointers
// stored in an old pair belong to an earlier pass.
void DeliverBoth(TriggerCalls::Fn fn, const char* context, Collider2D& a, Collider2D& b)
{
    Deliver(fn, context, a, b, a.attachedRigidbody());
    Deliver(fn, context, b, a, b.attachedRigidbody());
}

/// As above, with the bodies the pass found for the two colliders.
void DeliverBoth(TriggerCalls::Fn fn, const char* context, Collider2D& a, Collider2D& b, Rigidbody2D* bodyA,
                 Rigidbody2D* bodyB)
{
    Deliver(fn, context, a, b, bodyA);
    Deliver(fn, context, b, a, bodyB);
}

// Reads Entry::body, so Step must refresh the bodies before the broad phase runs. Two solid
// colliders, two on one object and two under one body never form a pair; the null test keeps two
// colliders without any body from counting as one body.
bool PairAllowed(const Entry& x, const Entry& y)
{
    const Collider2D& a = *x.collider;
    const Collider2D& b = *y.collider;
    if (!a.isTrigger() && !b.isTrigger())
        return false;
    if (&a.gameObject() == &b.gameObject())
        return false;
    if (x.body && x.body == y.body)
        return false;
    return LayersCollide(a.gameObject().layer(), b.gameObject().layer());
}

// Velocity is updated before position, so the new velocity already acts in this step. From rest
// with gravity -9.81, scale 1 and dt 0.02, velocity becomes -0.1962 and y changes by -0.003924.
void IntegrateBodies(float dt)
{
    State& s = S();
    for (size_t i = 0; i < s.bodies.size(); ++i)
    {
        // The list can hold references to destroyed bodies, which are swept only when a body
        // registers or unregisters.
        Rigidbody2D* body = s.bodies[i].Get();
        if (!body || !body->simulated())
            continue;
        Transform& t = body->transform();
        Vector2 target;
        // Taken before the type is checked, so a Static body still follows a move target although
        // it ignores velocity. The object keeps its z.
        if (PhysicsAccess::TakeMoveTarget(*body, target))
        {
            Vector3 p = t.position();
            t.SetPosition({target.x, target.y, p.z});
        }
        if (body->bodyType() == RigidbodyType2D::Static)
            continue;
        // Gravity applies to Dynamic bodies alone; any other type that is not Static moves by the
        // velocity it was given.
        if (body->bodyType() == RigidbodyType2D::Dynamic)
            body->SetVelocity(Add(body->velocity(), Mul(s.gravity, body->gravityScale() * dt)));
        Vector2 v = body->velocity();
        if (v.x != 0.0f || v.y != 0.0f)
        {
            Vector3 p = t.position();
            t.SetPosition({p.x + v.x * dt, p.y + v.y * dt, p.z});
        }
        if (body->angularVelocity() != 0.0f)
            t.SetRotationZ(t.rotationZ() + body->angularVelocity() * dt);
    }
}

/// Pairs (i < j, indices into colliders) whose boxes meet and that the rules allow.
void BroadPhaseBrute()
{
    // Tests all n(n-1)/2 boxes pairs, 1225 for 50 colliders, and yields them already ordered by
    // index.
    State& s = S();
    size_t n = s.colliders.size();
    for (uint32_t i = 0; i < n; ++i)
        for (uint32_t j = i + 1; j < n; ++j)
            if (s.shapes[i].bounds.Intersects(s.shapes[j].bounds) && PairAllowed(s.colliders[i], s.colliders[j]))
                s.candidates.emplace_back(i, j);
}

// Lists each collider under every cell its box touches, sorts the list by cell, and compares only
// colliders that share a cell. It relies on s.shapes having one entry per collider, in the same
// order.
void BroadPhaseGrid()
{
    State& s = S();
    size_t n = s.colliders.size();
    if (n < 2)
        return;
    // Cell size: twice the mean box extent, so a typical collider covers about four cells.
    double sum = 0.0;
    for (auto& sh : s.shapes)
        sum += std::max(sh.bounds.max.x - sh.bounds.min.x, sh.bounds.max.y - sh.bounds.min.y);
    // Boxes with extents 1 and 3 give 2 * 4 / 2 = 4 as the cell size. The lower limit keeps the
    // division below valid when all boxes are points.
    float cell = std::max(float(2.0 * sum / double(n)), 1e-3f);
    float inv = 1.0f / cell;
    constexpr int MaxCellsPerCollider = 64;
    // The clamp keeps the cast inside int32_t, and even the difference of the two extremes, 2.0e9,
    // still fits when the cell counts are worked out.
    auto coord = [inv](float v) { return int32_t(std::clamp(std::floor(v * inv), -1.0e9f, 1.0e9f)); };
    // The casts to uint32_t stop a negative y from spreading its sign bits over x: (-1, 2) becomes
    // 0xFFFFFFFF00000002. Keys only need to be distinct, so their order need not follow space.
    auto key = [](int32_t x, int32_t y) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(y); };

    s.cells.clear();
    s.oversized.clear();
    for (uint32_t i = 0; i < n; ++i)
    {
        const Bounds2D& b = s.shapes[i].bounds;
        int32_t x0 = coord(b.min.x), x1 = coord(b.max.x), y0 = coord(b.min.y), y1 = coord(b.max.y);
        // A box of 9 x 8 cells would need 72 entries and goes to the separate list, which bounds
        // the memory one huge collider can take.
        if (int64_t(x1 - x0 + 1) * int64_t(y1 - y0 + 1) > MaxCellsPerCollider)
        {
            s.oversized.push_back(i);
            continue;
        }
        for (int32_t x = x0; x <= x1; ++x)
            for (int32_t y = y0; y <= y1; ++y)
                s.cells.push_back({key(x, y), i});
    }
    // The second criterion puts indices in rising order within a cell, so every candidate has i <
    // j, which Step needs to build its keys.
    std::sort(s.cells.begin(), s.cells.end(), [](const CellItem& a, const CellItem& b) {
        return a.cell != b.cell ? a.cell < b.cell : a.index < b.index;
    });

    for (size_t start = 0; start < s.cells.size();)
    {
        size_t end = start;
        while (end < s.cells.size() && s.cells[end].cell == s.cells[start].cell)
            ++end;
        uint64_t cellKey = s.cells[start].cell;
        int32_t cx = int32_t(uint32_t(cellKey >> 32));
        int32_t cy = int32_t(uint32_t(cellKey & 0xFFFFFFFFu));
        for (size_t p = start; p < end; ++p)
            for (size_t q = p + 1; q < end; ++q)
            {
                uint32_t i = s.cells[p].index;
                uint32_t j = s.cells[q].index;
                // With cells of size 4, boxes spanning x 0..6 and 3..9 share columns 0 and 1.
                // Their overlap starts at 3, in column 0, so column 1 skips the pair.
                const Bounds2D& a = s.shapes[i].bounds;
                const Bounds2D& b = s.shapes[j].bounds;
                if (!a.Intersects(b))
                    continue;
                // A pair shares several cells; it is taken only in the cell holding the overlap's lower corner.
                if (coord(std::max(a.min.x, b.min.x)) != cx || coord(std::max(a.min.y, b.min.y)) != cy)
                    continue;
                if (PairAllowed(s.colliders[i], s.colliders[j]))
                    s.candidates.emplace_back(i, j);
            }
        start = end;
    }
    // Oversized colliders against everything (each pair once).
    for (size_t k = 0; k < s.oversized.size(); ++k)
    {
        uint32_t i = s.oversized[k];
        for (uint32_t j = 0; j < n; ++j)
        {
            if (j == i)
                continue;
            // The list was filled in index order, so it can be searched this way. Two oversized
            // colliders would meet twice in this loop; the turn of the lower index keeps the pair.
            bool jOversized = std::binary_search(s.oversized.begin(), s.oversized.end(), j);
            if (jOversized && j < i)
                continue;
            if (s.shapes[i].bounds.Intersects(s.shapes[j].bounds) && PairAllowed(s.colliders[i], s.colliders[j]))
                s.candidates.emplace_back(std::min(i, j), std::max(i, j));
        }
    }
}

// Being alive is not enough: a collider disabled and enabled again during a callback is the same
// object under a new id, and the pair found for the old id no longer applies.
bool IsCurrent(const Ref<Collider2D>& ref, uint32_t id)
{
    Collider2D* c = ref.Get();
    return c && PhysicsAccess::Id(*c) == id;
}
} // namespace

void PhysicsWorld::Register(Collider2D& collider)
{
    State& s = S();
    uint32_t& id = PhysicsAccess::Id(collider);
    if (id != 0)
        return;
    // The counter is never wound back, not even by Reset, so pairs and stored answers of an old id
    // cannot be mistaken for those of a new registration.
    id = s.nextId++;
    s.colliders.push_back({&collider, Ref<Collider2D>(collider), id, nullptr});
}

void PhysicsWorld::Unregister(Collider2D& collider, bool withCallbacks)
{
    State& s = S();
    uint32_t& idRef = PhysicsAccess::Id(collider);
    uint32_t id = idRef;
    if (id == 0)
        return;
    // Cleared before any callback runs, so a nested call for the same collider returns at once and
    // IsCurrent rejects its remaining events.
    idRef = 0;
    auto it = std::lower_bound(s.colliders.begin(), s.colliders.end(), id,
                               [](const Entry& e, uint32_t v) { return e.id < v; });
    if (it != s.colliders.end() && it->id == id)
        s.colliders.erase(it);

    // The pairs leave the state first and are told afterwards from this copy, because the
    // callbacks may change s.pairs themselves. Erasing keeps the rest in sorted order.
    std::vector<Pair> ended;
    std::erase_if(s.pairs, [&](const Pair& p) {
        if (p.lo != id && p.hi != id)
            return false;
        if (p.entered)
            ended.push_back(p);
        return true;
    });
    if (!withCallbacks)
        return;
    for (const Pair& p : ended)
    {
        Collider2D* other = p.lo == id ? p.b.Get() : p.a.Get();
        if (!other)
            continue;
        // Restores the order by id, so the side with the lower id hears of the exit first, as it
        // does in Step.
        Collider2D* a = p.lo == id ? &collider : other;
        Collider2D* b = p.lo == id ? other : &collider;
        DeliverBoth(TriggerCalls::Exit(), "OnTriggerExit", *a, *b);
    }
}

void PhysicsWorld::RegisterBody(Rigidbody2D& body)
{
    auto& bodies = S().bodies;
    // Dead references are swept here, so the list does not grow with bodies that are gone.
    // Registering a body twice leaves one entry.
    std::erase_if(bodies, [](const Ref<Rigidbody2D>& r) { return !r.IsAlive(); });
    if (std::find(bodies.begin(), bodies.end(), Ref<Rigidbody2D>(body)) == bodies.end())
        bodies.emplace_back(body);
}

void PhysicsWorld::UnregisterBody(Rigidbody2D& body)
{
    auto& bodies = S().bodies;
    std::erase_if(bodies, [&](const Ref<Rigidbody2D>& r) { return !r.IsAlive() || r.Get() == &body; });
}

void PhysicsWorld::Step(float dt)
{
    State& s = S();
    if (s.inPass)
    {
        Log::Error("[Physics2D] a trigger pass was requested from inside a trigger callback; ignored");
        return;
    }
    IntegrateBodies(dt);

    // Shapes on the current transforms.
    size_t n = s.colliders.size();
    // Shapes run parallel to s.colliders: index i means the same collider in both until the
    // callbacks start.
    s.shapes.resize(n);
    // With no living body in the list, no collider can have one worth looking up, and the lookup
    // is skipped for all of them.
    bool anyBody = std::any_of(s.bodies.begin(), s.bodies.end(), [](const Ref<Rigidbody2D>& b) { return b.IsAlive(); });
    for (size_t i = 0; i < n; ++i)
    {
        Entry& e = s.colliders[i];
        e.body = anyBody ? e.collider->attachedRigidbody() : nullptr;
        e.collider->BuildWorldShape(s.shapes[i]);
        // Has to be decided before last is overwritten. On a collider's first pass there is
        // nothing to compare with, so it counts as moved.
        e.moved = !e.hasLast || !SameShape(e.last, s.shapes[i]);
        if (e.moved)
        {
            e.last = s.shapes[i];
            e.hasLast = true;
        }
    }

    s.candidates.clear();
    if (s.broadPhase == Physics2D::BroadPhase::Grid)
        BroadPhaseGrid();
    else
        BroadPhaseBrute();

    s.found.clear();
    s.testing.clear();
    for (auto [i, j] : s.candidates)
    {
        const Entry& x = s.colliders[i];
        const Entry& y = s.colliders[j];
        const uint64_t key = (uint64_t(x.id) << 32) | y.id; // i < j, so x.id < y.id
        bool overlap = false;
        // The stored answer is looked up only if both shapes stand still. Otherwise, or if the
        // pair was not tested last time, known does not match and the exact test runs.
        auto known = s.tested.end();
        if (!x.moved && !y.moved)
            known = std::lower_bound(s.tested.begin(), s.tested.end(), key,
                                     [](const Tested& t, uint64_t k) { return t.key < k; });
        if (known != s.tested.end() && known->key == key)
            overlap = known->overlap;
        else
            overlap = ShapesOverlap(s.shapes[i], s.shapes[j]);
        // Misses are stored too, so two resting shapes whose boxes meet but which do not touch are
        // not tested again each step.
        s.testing.push_back({key, overlap});
        if (overlap)
            s.found.push_back({x.id, y.id, x.ref, y.ref, false, x.body, y.body});
    }
    // The grid delivers candidates cell by cell, not by id, so both lists are sorted: this one for
    // the next step's binary search, found for the merge below.
    std::sort(s.testing.begin(), s.testing.end(), [](const Tested& a, const Tested& b) { return a.key < b.key; });
    std::swap(s.tested, s.testing);
    std::sort(s.found.begin(), s.found.end(), [](const Pair& a, const Pair& b) { return a.Key() < b.Key(); });

    // Merge with the pairs of the last pass: those not found any more exit; the found ones keep their state.
    std::vector<Pair> ended;
    {
        // Both lists are sorted, so one walk is enough. With old pairs 1-2 and 1-4, both entered,
        // and found pairs 1-2 and 3-5, 1-2 keeps its flag, 1-4 goes to ended, and 3-5 stays not
        // entered and gets its enter event.
        size_t k = 0;
        for (Pair& f : s.found)
        {
            while (k < s.pairs.size() && s.pairs[k].Key() < f.Key())
            {
                if (s.pairs[k].entered)
                    ended.push_back(s.pairs[k]);
                ++k;
            }
            if (k < s.pairs.size() && s.pairs[k].Key() == f.Key())
                f.entered = s.pairs[k++].entered;
        }
        for (; k < s.pairs.size(); ++k)
            if (s.pairs[k].entered)
                ended.push_back(s.pairs[k]);
    }
    // The state is replaced before any callback, so an Unregister made from one works on the
    // current pairs. The loop below walks the separate copy, which such calls cannot shrink.
    s.pairs = s.found;
    std::vector<Pair> visit = s.found;

    // Callbacks may enable, disable, move or destroy anything: each event re-checks its pair first.
    s.inPass = true;
    // These pairs have already left s.pairs, so an Unregister made by a callback cannot send their
    // exit a second time. Both colliders being alive is therefore the only condition.
    for (const Pair& p : ended)
    {
        Collider2D* a = p.a.Get();
        Collider2D* b = p.b.Get();
        if (a && b)
            DeliverBoth(TriggerCalls::Exit(), "OnTriggerExit", *a, *b);
    }
    for (const Pair& v : visit)
    {
        Pair* p = FindPair(v.lo, v.hi);
        if (!p || !IsCurrent(v.a, v.lo) || !IsCurrent(v.b, v.hi))
            continue;
        Collider2D& a = *v.a.Get();
        Collider2D& b = *v.b.Get();
        if (!p->entered)
        {
            // Set before sending, so that a collider disabled inside OnTriggerEnter still causes
            // the matching exit. After the call p may point at nothing, hence the new lookup.
            p->entered = true;
            DeliverBoth(TriggerCalls::Enter(), "OnTriggerEnter", a, b, v.bodyA, v.bodyB);
            if (!FindPair(v.lo, v.hi) || !IsCurrent(v.a, v.lo) || !IsCurrent(v.b, v.hi))
                continue;
        }
        // Also reached right after the enter event, so a new pair gets both in its first step.
        DeliverBoth(TriggerCalls::Stay(), "OnTriggerStay", a, b, v.bodyA, v.bodyB);
    }
    s.inPass = false;
}

void PhysicsWorld::Reset()
{
    State& s = S();
    // Goes through the references because a collider may be gone already. Those still alive get id
    // 0, without which Register would take them for registered and return.
    for (Entry& e : s.colliders)
        if (Collider2D* c = e.ref.Get())
            PhysicsAccess::Id(*c) = 0;
    s.colliders.clear();
    s.bodies.clear();
    s.pairs.clear();
    s.tested.clear();
    s.inPass = false;
}

// ---- Physics2D ----

namespace
{
// Builds each shape from the current transform, so a query sees moves made since the last step. It
// leaves the pass's scratch lists alone and visits the colliders in the order they were enabled.
template <class F> void ForEachQueried(uint32_t layerMask, F&& fn)
{
    State& s = S();
    Shape shape;
    for (size_t i = 0; i < s.colliders.size(); ++i)
    {
        Collider2D& c = *s.colliders[i].collider;
        if (!InMask(c, layerMask) || (c.isTrigger() && !s.queriesHitTriggers))
            continue;
        c.BuildWorldShape(shape);
        fn(c, shape);
    }
}
} // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask)
{
    std::vector<std::pair<float, Collider2D*>> hits;
    ForEachQueried(layerMask, [&](Collider2D& c, const Shape& shape) {
        if (ShapeContains(shape, point))
            hits.emplace_back(c.transform().position().z, &c);
    });
    // Lowest z comes first; the stable sort leaves colliders with equal z in the order they were
    // enabled.
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Collider2D*> out;
    out.reserve(hits.size());
    for (auto& h : hits)
        out.push_back(h.second);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask)
{
    Collider2D* best = nullptr;
    float bestZ = 0.0f;
    ForEachQueried(layerMask, [&](Collider2D& c, const Shape& shape) {
        if (!ShapeContains(shape, point))
            return;
        float z = c.transform().position().z;
        // With equal z the collider enabled later wins, so for two at z 0 the result is the last
        // one, while OverlapPointAll lists the first one first.
        if (!best || z <= bestZ)
        {
            best = &c;
            bestZ = z;
        }
    });
    return best;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask)
{
    Shape circle;
    // A circle is a capsule whose two ends coincide. A negative radius counts by its size.
    circle.a = circle.b = center;
    circle.radius = std::fabs(radius);
    circle.bounds = CapsuleBounds(center, center, circle.radius);
    std::vector<Collider2D*> out;
    ForEachQueried(layerMask, [&](Collider2D& c, const Shape& shape) {
        if (ShapesOverlap(shape, circle))
            out.push_back(&c);
    });
    return out;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask)
{
    std::vector<RaycastHit2D> out;
    float len = std::sqrt(Length2(direction));
    // No ray can be built from a zero direction. The negated comparison rejects a NaN distance
    // along with negative ones.
    if (len <= 0.0f || !(distance >= 0.0f))
        return out;
    Vector2 dir = Mul(direction, 1.0f / len);
    // An infinite distance is replaced by a huge finite limit, so the ray test calculates with
    // finite numbers.
    float maxT = std::isfinite(distance) ? distance : 1.0e30f;
    ForEachQueried(layerMask, [&](Collider2D& c, const Shape& shape) {
        if (auto hit = RayShape(shape, origin, dir, maxT))
        {
            RaycastHit2D h;
            h.collider = &c;
            h.point = Add(origin, Mul(dir, hit->t));
            h.normal = hit->normal;
            h.distance = hit->t;
            // A hit at 2.5 on a ray of length 10 has fraction 0.25. For an infinite or zero
            // distance there is no meaningful ratio, and 0 is reported.
            h.fraction = std::isfinite(distance) && distance > 0.0f ? hit->t / distance : 0.0f;
            out.push_back(h);
        }
    });
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return out;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask)
{
    // Collects and sorts all hits to take the nearest one; a miss gives a default RaycastHit2D.
    auto all = RaycastAll(origin, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

bool Physics2D::queriesHitTriggers() { return S().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool value) { S().queriesHitTriggers = value; }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore)
{
    if (!LayerValid(layerA) || !LayerValid(layerB))
    {
        Log::Error("[Physics2D] IgnoreLayerCollision: layers must be 0..31, got " + std::to_string(layerA) + " and " +
                   std::to_string(layerB));
        return;
    }
    // Both cells are written to keep the matrix symmetric. Existing pairs react at the next step,
    // where PairAllowed drops them and the merge sends their exit.
    S().ignore[layerA][layerB] = ignore;
    S().ignore[layerB][layerA] = ignore;
}

// Gives false for a layer outside 0..31, since LayersCollide lets such layers collide.
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return !LayersCollide(layerA, layerB); }

void Physics2D::ResetLayerCollisionMatrix()
{
    for (auto& row : S().ignore)
        for (bool& v : row)
            v = false;
}

Vector2 Physics2D::gravity() { return S().gravity; }
void Physics2D::SetGravity(Vector2 value) { S().gravity = value; }
void Physics2D::SetBroadPhase(BroadPhase value) { S().broadPhase = value; }
Physics2D::BroadPhase Physics2D::broadPhase() { return S().broadPhase; }
void Physics2D::Simulate(float step) { PhysicsWorld::Step(step); }
size_t Physics2D::RegisteredColliderCount() { return S().colliders.size(); }
size_t Physics2D::ActivePairCount() { return S().pairs.size(); }
} // namespace Engine
