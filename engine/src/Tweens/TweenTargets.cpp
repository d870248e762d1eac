// The animated values: plain values through a getter and setter, transforms, punches, shakes, jumps, paths.
#include <algorithm>
#include <cmath>

#include "Engine/Random.h"
#include "Tweens/TweenCore.h"

namespace Engine
{
using namespace TweenInternal;

namespace
{
// Arithmetic on the tweenable types.
float Plus(float a, float b) { return a + b; }
// The plugins pick these helpers by overload, so a new type for ValuePlugin needs its own Plus,
// Minus, Times, Length and Snap.
double Plus(double a, double b) { return a + b; }
Vector2 Plus(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
Vector3 Plus(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Color Plus(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
float Minus(float a, float b) { return a - b; }
double Minus(double a, double b) { return a - b; }
Vector2 Minus(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
Vector3 Minus(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Color Minus(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
float Times(float a, float k) { return a * k; }
// The factor arrives as a float, so progress has float precision even for double values.
double Times(double a, float k) { return a * double(k); }
Vector2 Times(Vector2 a, float k) { return {a.x * k, a.y * k}; }
Vector3 Times(Vector3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
Color Times(Color a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }
float Length(float a) { return std::fabs(a); }
float Length(double a) { return float(std::fabs(a)); }
float Length(Vector2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
float Length(Vector3 a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
// Counts alpha as a fourth dimension: opaque black to opaque white is the square root of 3, about
// 1.73.
float Length(Color a) { return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a); }
// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
float Snap(float a) { return std::round(a); }
double Snap(double a) { return std::round(a); }
Vector2 Snap(Vector2 a) { return {std::round(a.x), std::round(a.y)}; }
Vector3 Snap(Vector3 a) { return {std::round(a.x), std::round(a.y), std::round(a.z)}; }
// Returned unchanged, so snapping has no effect on a colour tween.
Color Snap(Color a) { return a; }

// Brings an angle into -180 to 180. The sign survives fmod, so both sides need a correction: 270
// becomes -90, -270 becomes 90, and 540 becomes 180.
float WrapAngle(float degrees)
{
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    else if (d < -180.0f)
        d += 360.0f;
    return d;
}

// Animates one value between two ends that Startup fixes. Apply computes from the stored start and
// change, not from the live value, so it can be called for any progress in any order once Startup
// has run.
template <class T> class ValuePlugin final : public Plugin
{
public:
    ValuePlugin(std::function<T()> get, std::function<void(T)> set, T end, bool shortestAngle = false)
        : _get(std::move(get)), _set(std::move(set)), _endParam(end), _shortestAngle(shortestAngle)
    {
    }
    // With a current value of 2 and an end of 5, the tween runs 2 to 5; relative makes it 2 to 7,
    // from makes it 5 to 2, and both together 7 to 2.
    void Startup(Core& core) override
    {
        T current = _get();
        T target = core.relative ? Plus(current, _endParam) : _endParam;
        _start = core.from ? target : current;
        _end = core.from ? current : target;
        // Only a float can be an angle. From 350 to 10 the difference of -340 wraps to 20, so the
        // end becomes 370 and the turn takes the short way. A relative turn is left alone, so 720
        // still means two full turns.
        if constexpr (std::is_same_v<T, float>)
            if (_shortestAngle && !core.relative)
                _end = _start + WrapAngle(_end - _start);
        _change = Minus(_end, _start);
    }
    void Apply(Core& core, float eased, float, int increments) override
    {
        // Added loops shift the value by whole changes: start 2, change 3, eased 0.5 and two
        // increments give 2 + 3 * 2.5 = 9.5.
        T v = Plus(_start, Times(_change, eased + float(increments)));
        // Only the written value is rounded; start and change stay exact, so rounding errors don't
        // build up.
        _set(core.snapping ? Snap(v) : v);
    }
    // Zero until Startup has filled in the change, so a speed-based duration has to be worked out
    // after it.
    float Distance() const override { return Length(_change); }

private:
    std::function<T()> _get;
    std::function<void(T)> _set;
    T _endParam;
    bool _shortestAngle;
    T _start{};
    T _end{};
    T _change{};
};

// Without a target the tween is tied to no object; the general To overloads leave it that way for
// the caller to set.
template <class T> Tween MakeValue(std::function<T()> get, std::function<void(T)> set, T end, float duration,
                                   TweenTarget target = {}, bool shortestAngle = false)
{
    return Create(std::make_unique<ValuePlugin<T>>(std::move(get), std::move(set), end, shortestAngle), duration,
                  std::move(target));
}

/// Offsets around the start value: a function of progress that is zero at 0 and 1.
class OffsetPlugin final : public Plugin
{
public:
    using Shape = std::function<Vector3(float raw, float eased)>;
    // prepare may be null. The distance is passed in because it can't be read off an arbitrary
    // shape function.
    OffsetPlugin(std::function<Vector3()> get, std::function<void(Vector3)> set, std::function<void(Core&)> prepare,
                 Shape shape, float distance)
        : _get(std::move(get)), _set(std::move(set)), _prepare(std::move(prepare)), _shape(std::move(shape)),
          _distance(distance)
    {
    }
    // The start value is read once and prepare runs after it, which lets a shape settle its data
    // before the first Apply. The relative and from flags play no part here.
    void Startup(Core& core) override
    {
        _start = _get();
        if (_prepare)
            _prepare(core);
    }
    // Writes the saved start plus the offset, so the offsets don't pile up from frame to frame,
    // but other changes to the property during the tween are overwritten. Increments are ignored:
    // a loop ends where it began, so there is nothing to carry over.
    void Apply(Core& core, float eased, float raw, int) override
    {
        Vector3 v = Plus(_start, _shape(raw, eased));
        _set(core.snapping ? Snap(v) : v);
    }
    float Distance() const override { return _distance; }
    bool LinearByDefault() const override { return true; }

private:
    std::function<Vector3()> _get;
    std::function<void(Vector3)> _set;
    std::function<void(Core&)> _prepare;
    Shape _shape;
    float _distance;
    Vector3 _start{};
};

// A sine of vibrato half-waves under a linearly falling envelope. With vibrato 2, t = 0.25 gives
// 0.75 of the punch and t = 0.75 gives -0.25.
Vector3 Punch(Vector3 punch, int vibrato, float elasticity, float t)
{
    float w = std::sin(3.14159265f * float(std::max(1, vibrato)) * t) * (1.0f - t);
    // Elasticity scales just the swings past the start on the far side: 0 removes them, and 0.5
    // turns the -0.25 above into -0.125.
    if (w < 0.0f)
        w *= std::clamp(elasticity, 0.0f, 1.0f);
    return Times(punch, w);
}

/// Shake points: offsets at even times, the last one back at zero.
struct ShakePoints
{
    std::vector<Vector3> points;
    // Blends linearly between neighbouring points, and gives no offset as long as Build has not
    // run.
    Vector3 At(float t) const
    {
        if (points.size() < 2)
            return {};
        float x = std::clamp(t, 0.0f, 1.0f) * float(points.size() - 1);
        // Capped so that points[i + 1] exists at t = 1: with five points x is 4, i stays 3 and f
        // is 1, which gives the last point.
        size_t i = std::min(points.size() - 2, size_t(x));
        float f = x - float(i);
        return Plus(points[i], Times(Minus(points[i + 1], points[i]), f));
    }
    // Fills the points anew with random directions, so two calls with the same arguments give
    // different shakes.
    void Build(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut)
    {
        // vibrato counts steps per unit of duration: 10 over 0.5 gives 5 steps and 6 points. At
        // least 2 steps are kept, so that one point lies between the two zero ends.
        int count = std::max(2, int(std::lround(float(std::max(1, vibrato)) * std::max(duration, 0.0f))));
        // The loop below skips the first and last points; their zeros make the shake begin and end
        // at the start value.
        points.assign(size_t(count) + 1, Vector3{});
        float angle = Random::Range(0.0f, 360.0f);
        for (int i = 1; i < count; ++i)
        {
            // Turns about half a circle per step, so that consecutive points lie on opposite
            // sides. Randomness is the largest deviation in degrees; with 0 the shake stays on one
            // line.
            angle += 180.0f + Random::Range(-randomness, randomness);
            // With 5 steps the inner points get 0.8, 0.6, 0.4 and 0.2 of the strength.
            float fade = fadeOut ? 1.0f - float(i) / float(count) : 1.0f;
            float a = angle * Deg2Rad;
            // The z lane flips its sign at each point and ignores the angle, so it swings at full
            // strength; ShakeRotation depends on this.
            points[size_t(i)] = {std::cos(a) * strength.x * fade, std::sin(a) * strength.y * fade,
                                 (i % 2 == 0 ? 1.0f : -1.0f) * strength.z * fade};
        }
    }
};

// Moves along a line of points by distance travelled. Startup turns the knots into that line and
// its running lengths, and PointAt looks positions up in them, so with a linear ease the speed is
// even however unevenly the knots are spaced.
class PathPlugin final : public Plugin
{
public:
    PathPlugin(std::function<Vector3()> get, std::function<void(Vector3)> set, std::vector<Vector3> points,
               PathType type)
        : _get(std::move(get)), _set(std::move(set)), _points(std::move(points)), _type(type)
    {
    }
    // The current position becomes the first knot, so callers leave it out of their points.
    // Relative points are offsets from that start, not from each other: start 1 with points 1 and
    // 2 visits 2 and 3.
    void Startup(Core& core) override
    {
        Vector3 start = _get();
        std::vector<Vector3> knots{start};
        for (Vector3 p : _points)
            knots.push_back(core.relative ? Plus(start, p) : p);
        _line.clear();
        // Two knots have no bend to smooth, and an empty point list leaves just the start.
        if (_type == PathType::Linear || knots.size() < 3)
            _line = knots;
        else
        {
            constexpr int Samples = 16;
            // Repeats the end knots where the curve asks for a neighbour outside the list, as for
            // i - 1 in the first span.
            auto at = [&](int i) { return knots[size_t(std::clamp(i, 0, int(knots.size()) - 1))]; };
            _line.push_back(knots[0]);
            for (int i = 0; i + 1 < int(knots.size()); ++i)
            {
                Vector3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
                // Starts at 1 because k = 0 would repeat the last point of the span before. Three
                // knots give 1 + 2 * 16 = 33 points.
                for (int k = 1; k <= Samples; ++k)
                {
                    float t = float(k) / float(Samples);
                    float t2 = t * t, t3 = t2 * t;
                    // Catmull-Rom blend of four knots: it gives b at t = 0 and c at t = 1, so the
                    // curve passes through the knots.
                    auto comp = [&](float a, float b, float c, float d) {
                        return 0.5f * (2.0f * b + (-a + c) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                                       (-a + 3.0f * b - 3.0f * c + d) * t3);
                    };
                    _line.push_back(
                        {comp(p0.x, p1.x, p2.x, p3.x), comp(p0.y, p1.y, p2.y, p3.y), comp(p0.z, p1.z, p2.z, p3.z)});
                }
            }
        }
        // Entry i is the distance along the line from its start to point i. The list has the size
        // of _line and doesn't decrease, as the binary search in PointAt requires.
        _lengths.assign(_line.size(), 0.0f);
        for (size_t i = 1; i < _line.size(); ++i)
            _lengths[i] = _lengths[i - 1] + Length(Minus(_line[i], _line[i - 1]));
        // Shift from the first to the last point, added once per increment so that the next loop
        // goes on where the path ended. It is zero for a closed path.
        _change = Minus(_line.back(), _line.front());
    }
    void Apply(Core& core, float eased, float, int increments) override
    {
        Vector3 v = Plus(PointAt(eased), Times(_change, float(increments)));
        _set(core.snapping ? Snap(v) : v);
    }
    // Length along the path rather than straight to its end, so a speed-based tween allows for the
    // detours.
    float Distance() const override { return _lengths.empty() ? 0.0f : _lengths.back(); }

private:
    Vector3 PointAt(float t) const
    {
        if (_line.size() == 1)
            return _line[0];
        // A total of zero means that all points coincide, and there is no distance to walk.
        float total = _lengths.back();
        if (total <= 0.0f)
            return _line.back();
        // Eases may overshoot: extrapolate along the first or last segment.
        float d = t * total;
        // First point farther along than d, which is the end of the segment holding it. With
        // lengths 0, 3, 7 and t = 0.5, d is 3.5, i is 2 and f is 0.5 / 4 = 0.125.
        size_t i = size_t(std::upper_bound(_lengths.begin(), _lengths.end(), d) - _lengths.begin());
        // At t = 1 the search runs off the end and for a negative d it gives 0; clamping picks the
        // last or first segment, where f may then pass 1 or fall below 0.
        i = std::clamp<size_t>(i, 1, _line.size() - 1);
        float seg = _lengths[i] - _lengths[i - 1];
        // Repeated points make a segment of zero length, which must not be divided by.
        float f = seg > 0.0f ? (d - _lengths[i - 1]) / seg : 1.0f;
        return Plus(_line[i - 1], Times(Minus(_line[i], _line[i - 1]), f));
    }

    std::function<Vector3()> _get;
    std::function<void(Vector3)> _set;
    std::vector<Vector3> _points;
    PathType _type;
    std::vector<Vector3> _line;
    std::vector<float> _lengths;
    Vector3 _change{};
};

// Adds hops on y to a straight move. The move follows the eased progress and the hops follow the
// raw one, so they take equal time whatever the ease.
class JumpPlugin final : public Plugin
{
public:
    JumpPlugin(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float power, int jumps)
        : _get(std::move(get)), _set(std::move(set)), _endParam(end), _power(power), _jumps(std::max(1, jumps))
    {
    }
    // Just the relative flag is used here. The caller's end stays in _endParam, so running Startup
    // again works from the unchanged value.
    void Startup(Core& core) override
    {
        _start = _get();
        _end = core.relative ? Plus(_start, _endParam) : _endParam;
    }
    void Apply(Core& core, float eased, float raw, int increments) override
    {
        Vector3 change = Minus(_end, _start);
        Vector3 v = Plus(_start, Times(change, eased + float(increments)));
        // Progress within the current hop. With 2 jumps, raw 0.25 gives f = 0.5, the top at full
        // power, and raw 0.5 gives f = 0, back on the straight line.
        float f = raw * float(_jumps);
        f -= std::floor(f);
        // Keeps the end of the tween on the line, without a new hop beginning for a raw value past
        // 1.
        if (raw >= 1.0f)
            f = 0.0f;
        // The factor 4 scales f * (1 - f), whose peak is 0.25, so that the hop is exactly _power
        // high.
        v.y += _power * 4.0f * f * (1.0f - f);
        _set(core.snapping ? Snap(v) : v);
    }
    // Measures the straight move; the height of the hops is not counted.
    float Distance() const override { return Length(Minus(_end, _start)); }

private:
    std::function<Vector3()> _get;
    std::function<void(Vector3)> _set;
    Vector3 _endParam;
    float _power;
    int _jumps;
    Vector3 _start{};
    Vector3 _end{};
};

// Transform accessors. The tween checks the object is alive before every call.
std::function<Vector3()> GetPosition(Transform* t)
{
    return [t] { return t->position(); };
}
std::function<void(Vector3)> SetPosition(Transform* t)
{
    return [t](Vector3 v) { t->SetPosition(v); };
}
std::function<Vector3()> GetLocal(Transform* t)
{
    return [t] { return t->localPosition(); };
}
std::function<void(Vector3)> SetLocal(Transform* t)
{
    return [t](Vector3 v) { t->SetLocalPosition(v); };
}
std::function<Vector3()> GetScale(Transform* t)
{
    return [t] { return t->localScale(); };
}
std::function<void(Vector3)> SetScale(Transform* t)
{
    return [t](Vector3 v) { t->SetLocalScale(v); };
}

/// One component of a vector property.
Tween Axis(Transform& t, std::function<Vector3()> get, std::function<void(Vector3)> set, int axis, float end,
           float duration)
{
    // Axis 0 is x, 1 is y, and any other number is z.
    auto read = [get, axis] {
        Vector3 v = get();
        return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
    };
    // Reads the whole vector before writing one component, so tweens on different axes of the same
    // property don't undo each other.
    auto write = [get, set, axis](float value) {
        Vector3 v = get();
        (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
        set(v);
    };
    return MakeValue<float>(read, write, end, duration, TweenTarget::Of(t));
}
} // namespace

namespace Tweens
{
// Binds no target, here and in the overloads below. Closures that point at an object need
// SetTarget on the result, or nothing ties the tween to that object's life.
Tween To(std::function<float()> g, std::function<void(float)> s, float end, float d)
{
    return MakeValue<float>(std::move(g), std::move(s), end, d);
}
Tween To(std::function<double()> g, std::function<void(double)> s, double end, float d)
{
    return MakeValue<double>(std::move(g), std::move(s), end, d);
}
Tween To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float d)
{
    return MakeValue<Vector2>(std::move(g), std::move(s), end, d);
}
Tween To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float d)
{
    return MakeValue<Vector3>(std::move(g), std::move(s), end, d);
}
Tween To(std::function<Color()> g, std::function<void(Color)> s, Color end, float d)
{
    return MakeValue<Color>(std::move(g), std::move(s), end, d);
}

Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration)
{
    auto read = [getter] { return getter().a; };
    // Fetches the colour at each write and replaces alpha alone, so the other channels can be
    // changed by others during the tween.
    auto write = [getter, setter](float a) {
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return MakeValue<float>(read, write, endAlpha, duration);
}

// The getter returns a constant, so the start is fixed at creation and is not read from whatever
// the setter drives.
Tween Value(float start, float end, float duration, std::function<void(float)> setter)
{
    return MakeValue<float>([start] { return start; }, std::move(setter), end, duration);
}

Tween Move(Transform& t, Vector3 end, float d)
{
    return MakeValue<Vector3>(GetPosition(&t), SetPosition(&t), end, d, TweenTarget::Of(t));
}
Tween MoveX(Transform& t, float end, float d) { return Axis(t, GetPosition(&t), SetPosition(&t), 0, end, d); }
Tween MoveY(Transform& t, float end, float d) { return Axis(t, GetPosition(&t), SetPosition(&t), 1, end, d); }
Tween MoveZ(Transform& t, float end, float d) { return Axis(t, GetPosition(&t), SetPosition(&t), 2, end, d); }
Tween LocalMove(Transform& t, Vector3 end, float d)
{
    return MakeValue<Vector3>(GetLocal(&t), SetLocal(&t), end, d, TweenTarget::Of(t));
}
Tween LocalMoveX(Transform& t, float end, float d) { return Axis(t, GetLocal(&t), SetLocal(&t), 0, end, d); }
Tween LocalMoveY(Transform& t, float end, float d) { return Axis(t, GetLocal(&t), SetLocal(&t), 1, end, d); }
Tween LocalMoveZ(Transform& t, float end, float d) { return Axis(t, GetLocal(&t), SetLocal(&t), 2, end, d); }
Tween Scale(Transform& t, Vector3 end, float d)
{
    return MakeValue<Vector3>(GetScale(&t), SetScale(&t), end, d, TweenTarget::Of(t));
}
Tween Scale(Transform& t, float end, float d) { return Scale(t, Vector3{end, end, end}, d); }
Tween ScaleX(Transform& t, float end, float d) { return Axis(t, GetScale(&t), SetScale(&t), 0, end, d); }
Tween ScaleY(Transform& t, float end, float d) { return Axis(t, GetScale(&t), SetScale(&t), 1, end, d); }
Tween ScaleZ(Transform& t, float end, float d) { return Axis(t, GetScale(&t), SetScale(&t), 2, end, d); }

// In the shortest mode the turn stays within half a circle. Otherwise the angle runs through the
// plain numeric difference, so an end of 720 gives full turns.
Tween Rotate(Transform& t, float endZ, float d, RotateMode mode)
{
    Transform* p = &t;
    return MakeValue<float>([p] { return p->rotationZ(); }, [p](float v) { p->SetRotationZ(v); }, endZ, d,
                            TweenTarget::Of(t), mode == RotateMode::Shortest);
}

Tween LocalRotate(Transform& t, float endZ, float d, RotateMode mode)
{
    Transform* p = &t;
    return MakeValue<float>([p] { return p->localRotationZ(); }, [p](float v) { p->SetLocalRotationZ(v); }, endZ, d,
                            TweenTarget::Of(t), mode == RotateMode::Shortest);
}

Tween PunchPosition(Transform& t, Vector3 punch, float d, int vibrato, float elasticity)
{
    // Captures by value, because the tween calls the shape long after the arguments are gone.
    auto shape = [=](float raw, float eased) {
        (void)raw;
        return Punch(punch, vibrato, elasticity, eased);
    };
    return Create(std::make_unique<OffsetPlugin>(GetLocal(&t), SetLocal(&t), nullptr, shape, Length(punch)), d,
                  TweenTarget::Of(t));
}

Tween PunchScale(Transform& t, Vector3 punch, float d, int vibrato, float elasticity)
{
    auto shape = [=](float raw, float eased) {
        (void)raw;
        return Punch(punch, vibrato, elasticity, eased);
    };
    return Create(std::make_unique<OffsetPlugin>(GetScale(&t), SetScale(&t), nullptr, shape, Length(punch)), d,
                  TweenTarget::Of(t));
}

Tween PunchRotation(Transform& t, float punchZ, float d, int vibrato, float elasticity)
{
    Transform* p = &t;
    // Packs the angle into the x lane so that OffsetPlugin, which works on vectors, can drive it;
    // the setter and the punch vector must use the same lane.
    auto get = [p] { return Vector3{p->localRotationZ(), 0.0f, 0.0f}; };
    auto set = [p](Vector3 v) { p->SetLocalRotationZ(v.x); };
    auto shape = [=](float raw, float eased) {
        (void)raw;
        return Punch({punchZ, 0.0f, 0.0f}, vibrato, elasticity, eased);
    };
    return Create(std::make_unique<OffsetPlugin>(get, set, nullptr, shape, std::fabs(punchZ)), d, TweenTarget::Of(t));
}

namespace
{
Tween Shake(Transform& t, std::function<Vector3()> get, std::function<void(Vector3)> set, float d, Vector3 strength,
            int vibrato, float randomness, bool fadeOut)
{
    // Shared because two closures need the same points: prepare fills them at startup and shape
    // reads them on each Apply.
    auto points = std::make_shared<ShakePoints>();
    // Uses the core's duration at startup rather than d, so the number of steps fits the duration
    // the tween then has.
    auto prepare = [=](Core& core) { points->Build(core.duration, strength, vibrato, randomness, fadeOut); };
    auto shape = [points](float raw, float eased) {
        (void)raw;
        return points->At(eased);
    };
    return Create(std::make_unique<OffsetPlugin>(std::move(get), std::move(set), prepare, shape, Length(strength)), d,
                  TweenTarget::Of(t));
}
} // namespace

Tween ShakePosition(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut)
{
    return Shake(t, GetLocal(&t), SetLocal(&t), d, strength, vibrato, randomness, fadeOut);
}

Tween ShakeScale(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut)
{
    return Shake(t, GetScale(&t), SetScale(&t), d, strength, vibrato, randomness, fadeOut);
}

// With x and y strength at 0, only the alternating z offsets remain, and randomness has no effect
// on the angle.
Tween ShakeRotation(Transform& t, float d, float strengthZ, int vibrato, float randomness, bool fadeOut)
{
    Transform* p = &t;
    // The angle rides on the z lane of the shake points.
    auto get = [p] { return Vector3{0.0f, 0.0f, p->localRotationZ()}; };
    auto set = [p](Vector3 v) { p->SetLocalRotationZ(v.z); };
    return Shake(t, get, set, d, {0.0f, 0.0f, strengthZ}, vibrato, randomness, fadeOut);
}

// The end and the hops are in world space; power is the height of a single hop, not of all of them
// together.
Tween Jump(Transform& t, Vector3 end, float power, int jumps, float d)
{
    return Create(std::make_unique<JumpPlugin>(GetPosition(&t), SetPosition(&t), end, power, jumps), d,
                  TweenTarget::Of(t));
}

// Same motion in the parent's space, so the hops follow the parent's y axis.
Tween LocalJump(Transform& t, Vector3 end, float power, int jumps, float d)
{
    return Create(std::make_unique<JumpPlugin>(GetLocal(&t), SetLocal(&t), end, power, jumps), d, TweenTarget::Of(t));
}

Tween Path(Transform& t, std::vector<Vector3> points, float d, PathType type)
{
    return Create(std::make_unique<PathPlugin>(GetPosition(&t), SetPosition(&t), std::move(points), type), d,
                  TweenTarget::Of(t));
}

// The points are local positions, so the path moves along with the parent.
Tween LocalPath(Transform& t, std::vector<Vector3> points, float d, PathType type)
{
    return Create(std::make_unique<PathPlugin>(GetLocal(&t), SetLocal(&t), std::move(points), type), d,
                  TweenTarget::Of(t));
}
} // namespace Tweens
} // namespace Engine
