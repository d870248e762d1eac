#pragma once
// Tweens: values animated over time, and sequences of them.
//
// Timing (all times in seconds):
// - A tween is updated in the tween pass of each frame (after routines, before late update), in creation
//   order, so when several tweens drive one property the newest wins. A tween made during the pass starts at
//   the next pass. Scaled tweens (the default) use the frame's game delta, unscaled ones the real delta, both
//   times the tween's own time scale.
// - The start value is read at the first update after the delay; the delay is waited once, not per loop.
// - Duration 0 (or less) completes at that first update, running onStart, onUpdate, onStepComplete,
//   onComplete and onKill as a full run would (loops are ignored).
// - Loops: a count, or -1 for endless; Restart jumps back to the start, Yoyo runs back and forth, Incremental
//   adds the change again at every loop. Sequences treat Incremental as Restart.
// - A tween ends by completing (unless auto-kill is off), by Kill, by Tweens::Kill* or when its target is
//   destroyed; the last one is quiet: the tween just stops (onKill still runs, onComplete does not). Every
//   scene switch kills all tweens without completing them.
// - Callbacks are isolated: an escaping exception is logged and the pass goes on. A setter that throws kills
//   its tween.
// - Tween handles are generational: a handle to an ended tween reads as inactive and ignores every call.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Ease.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine
{
enum class LoopType
{
    Restart,
    Yoyo,
    Incremental,
};

/// Which clock drives a tween.
enum class TweenUpdate
{
    /// Game time: stops at time scale 0.
    Scaled,
    /// Real frame time, whatever the time scale.
    Unscaled,
};

enum class RotateMode
{
    /// The shortest way to the end angle (at most 180 degrees).
    Shortest,
    /// The end angle taken literally: from 0 to -360 is a full turn.
    Beyond360,
};

enum class PathType
{
    /// Straight segments between the points.
    Linear,
    /// A smooth curve through every point.
    CatmullRom,
};

/// What a tween belongs to, for kill-by-target and for stopping when it dies: `key` is the identity (the
/// address of the transform, renderer, image or material) and `life` the object whose death ends the tween.
struct TweenTarget
{
    const void* key = nullptr;
    Ref<Object> life;
    bool hasLife = false;

    static TweenTarget Of(const Transform& transform);
    static TweenTarget Of(const Object& object);
    /// A key that is not an Object (a material inside a renderer), living as long as `owner`.
    static TweenTarget Of(const void* key, const Object& owner);
};

class Sequence;

/// Handle to a tween or a sequence. Setters return the handle for chaining; all of them are ignored once the
/// tween has ended. Options set after the tween started take effect from then on.
class Tween
{
public:
    Tween() = default;

    /// Not killed and not yet ended.
    bool IsActive() const;
    /// Reached its end (stays true while a completed tween with auto-kill off is kept).
    bool IsComplete() const;
    bool IsPlaying() const;
    /// One loop's duration (after a speed-based start: the computed one); with includeLoops, times the loops
    /// (-1 for endless). The delay is not included.
    float Duration(bool includeLoops = true) const;
    /// Time played after the delay, loops included (or within the current loop).
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;

    Tween& SetEase(Ease ease, EaseParams params = {});
    /// A custom curve from progress [0, 1] to eased progress.
    Tween& SetEase(std::function<float(float)> curve);
    /// Seconds before the first loop (once).
    Tween& SetDelay(float seconds);
    /// loops: count (1 = once), -1 endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    /// The duration is a speed in units (or degrees) per second; the duration follows from the distance.
    Tween& SetSpeedBased(bool speedBased = true);
    Tween& SetUpdate(TweenUpdate update);
    /// true: unscaled (runs at time scale 0).
    Tween& SetUpdate(bool independentOfTimeScale)
    {
        return SetUpdate(independentOfTimeScale ? TweenUpdate::Unscaled : TweenUpdate::Scaled);
    }
    Tween& SetId(std::string id);
    Tween& SetTarget(TweenTarget target);
    /// Multiplies this tween's clock (default 1).
    Tween& SetTimeScale(float scale);
    /// Off: a completed tween stays (complete, not playing) until killed. Default on.
    Tween& SetAutoKill(bool autoKill);
    /// Values snap to whole numbers.
    Tween& SetSnapping(bool snapping = true);
    /// Runs from the end value to the current one: the target jumps to the end value at once.
    Tween& From();

    Tween& OnStart(std::function<void()> fn);
    /// After each applied update.
    Tween& OnUpdate(std::function<void()> fn);
    /// At the end of each loop.
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    /// When it ends in any way (completion with auto-kill, a kill, its target's death, a scene switch).
    Tween& OnKill(std::function<void()> fn);

    /// Ends it; with complete, it first jumps to its end (running onComplete).
    void Kill(bool complete = false);
    /// Jumps to the end (for endless loops: the end of the current loop) and completes.
    void Complete();
    /// Jumps to this time after the delay (loops included); reaching the end completes it. play: keep playing.
    void Goto(float elapsed, bool play = false);
    void Pause();
    void Play();
    /// Back to the start values and plays again (the delay is waited again).
    void Restart();

    /// For a routine: `co_await tween.WaitForCompletion();` resumes once the tween completed or ended.
    auto WaitForCompletion() const
    {
        Tween self = *this;
        return [self] { return !self.IsActive() || self.IsComplete(); };
    }

    const std::string& id() const;
    const void* targetKey() const;
    bool operator==(const Tween& o) const { return _index == o._index && _generation == o._generation; }
    explicit operator bool() const { return IsActive(); }

private:
    friend class Sequence;
    friend struct TweenAccess;
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

/// Tweens placed on one timeline. Ease and loops apply to the whole; its default ease is Linear. A tween
/// added to a sequence stops updating by itself; its own delay and loops count inside the sequence (endless
/// loops are refused there and run once). A sequence reads each nested tween's start value when its time
/// first reaches it.
class Sequence : public Tween
{
public:
    Sequence() = default;
    /// At the end.
    Sequence& Append(Tween tween);
    /// Beginning with the last appended, joined or inserted one.
    Sequence& Join(Tween tween);
    Sequence& Insert(float atTime, Tween tween);
    /// Pushes everything back by the interval.
    Sequence& Prepend(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atTime, std::function<void()> fn);

private:
    friend struct TweenAccess;
};

namespace Tweens
{
// ---- Creation. Each tween starts playing at once (its first update is the next tween pass). ----

/// Any value through a getter and a setter; no kill target unless SetTarget.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
Tween To(std::function<double()> getter, std::function<void(double)> setter, double end, float duration);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
/// Only the alpha of a colour.
Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration);
/// A plain value from start to end; the setter receives each value (a counter, a custom animation).
Tween Value(float start, float end, float duration, std::function<void(float)> setter);

Sequence NewSequence();

// Transforms: the transform is the kill target; the tween stops when its object is destroyed.
Tween Move(Transform& t, Vector3 end, float duration);
Tween MoveX(Transform& t, float end, float duration);
Tween MoveY(Transform& t, float end, float duration);
Tween MoveZ(Transform& t, float end, float duration);
Tween LocalMove(Transform& t, Vector3 end, float duration);
Tween LocalMoveX(Transform& t, float end, float duration);
Tween LocalMoveY(Transform& t, float end, float duration);
Tween LocalMoveZ(Transform& t, float end, float duration);
Tween Scale(Transform& t, Vector3 end, float duration);
Tween Scale(Transform& t, float uniformEnd, float duration);
Tween ScaleX(Transform& t, float end, float duration);
Tween ScaleY(Transform& t, float end, float duration);
Tween ScaleZ(Transform& t, float end, float duration);
/// World z rotation in degrees.
Tween Rotate(Transform& t, float endZ, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Transform& t, float endZ, float duration, RotateMode mode = RotateMode::Shortest);
/// Swings away by `punch` and back to the start, `vibrato` swings; elasticity 0..1 is how far each swing
/// goes past the start. Linear unless an ease is set.
Tween PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Transform& t, float punchZ, float duration, int vibrato = 10, float elasticity = 1.0f);
/// Random offsets within `strength` around the start (local position), `vibrato` shakes per second,
/// directions turning by up to `randomness` degrees; fadeOut shrinks them towards the end. Ends on the start.
Tween ShakePosition(Transform& t, float duration, Vector3 strength = {1.0f, 1.0f, 0.0f}, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeScale(Transform& t, float duration, Vector3 strength = {1.0f, 1.0f, 0.0f}, int vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true);
Tween ShakeRotation(Transform& t, float duration, float strengthZ = 90.0f, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
/// Moves to `end` while bouncing `jumps` times by `power` along y (negative: downwards).
Tween Jump(Transform& t, Vector3 end, float power, int jumps, float duration);
Tween LocalJump(Transform& t, Vector3 end, float power, int jumps, float duration);
/// Through the points from the current position, at even speed along the path.
Tween Path(Transform& t, std::vector<Vector3> points, float duration, PathType type = PathType::Linear);
Tween LocalPath(Transform& t, std::vector<Vector3> points, float duration, PathType type = PathType::Linear);

// ---- Control ----

/// Ends every tween whose kill target is `key` (a transform, a component, a material); returns how many.
int Kill(const void* targetKey, bool complete = false);
inline int Kill(const Transform& t, bool complete = false) { return Kill(static_cast<const void*>(&t), complete); }
/// A component (renderer, image, text, ...) or a material as kill target (its Object address is the key).
template <class T>
requires std::is_base_of_v<Object, T>
int Kill(const T& target, bool complete = false)
{
    return Kill(static_cast<const void*>(static_cast<const Object*>(&target)), complete);
}
int KillById(std::string_view id, bool complete = false);
/// Every tween, without completing by default (a scene switch does this).
int KillAll(bool complete = false);
/// True when a live tween has this kill target (or id).
bool IsTweening(const void* targetKey);
bool IsTweeningId(std::string_view id);
/// Scales the clock of every tween with this target (a sky that runs faster for a while).
void SetTimeScaleOf(const void* targetKey, float scale);
/// Live top-level tweens and sequences.
size_t ActiveCount();

/// Default ease of new tweens (OutQuad unless changed).
void SetDefaultEase(Ease ease);
Ease DefaultEase();

/// The tween pass (the loop calls it; tests may too).
void Update(float scaledDelta, float unscaledDelta);

/// Capacity hint: how many tweens and sequences a scene is expected to run at once (storage is reserved for
/// them; more still work).
void SetCapacity(int tweeners, int sequences);
int TweenerCapacity();
int SequenceCapacity();
} // namespace Tweens
} // namespace Engine
