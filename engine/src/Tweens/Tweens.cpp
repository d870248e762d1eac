/*
 * Keeps tweens in a table of cores and hands out Tween values that hold just a slot index and a
 * generation, so an outdated handle resolves to null. Tweens::Update moves the position of each
 * playing top-level tween and passes it to ApplyCore, which starts the tween, works out the loop
 * and the time inside it, renders and runs the callbacks. A sequence is a core as well: rendering
 * it moves a timeline that sets its nested cores, which Update skips. Killing only marks a core;
 * Compact frees marked slots once no pass over the order list is running.
 */
#include <algorithm>
#include <cmath>

#include "Core/World.h"
#include "Engine/Log.h"
#include "Tweens/TweenCore.h"

namespace Engine
{
using namespace TweenInternal;

// Builds a handle from a core's slot and generation, and reads both back so that Resolve can
// compare them with what the slot holds now.
struct TweenAccess
{
    static Tween Make(uint32_t index, uint32_t generation)
    {
        Tween t;
        t._index = index;
        t._generation = generation;
        return t;
    }
    static uint32_t Index(const Tween& t) { return t._index; }
    static uint32_t Generation(const Tween& t) { return t._generation; }
};

namespace
{
struct State
{
    // The 1 is a size, giving one empty pointer. Cores are held by pointer so that a Core& stays
    // valid when a callback creates a tween and the vector grows.
    std::vector<std::unique_ptr<Core>> slots{1}; // slot 0 is null
    std::vector<uint32_t> freeSlots;
    // An entry stays listed after its tween is killed or nested, until Compact drops it.
    std::vector<uint32_t> order; // top-level tweens in creation order
    uint64_t nextSerial = 1;
    Ease defaultEase = Ease::OutQuad;
    // A count and not a flag, because a callback run by Update can call KillAll, which opens a
    // pass inside the pass.
    int passDepth = 0;
    bool needsCompact = false;
};

// Built at the first call, so it exists for any caller whatever the order of static
// initialisation.
State& S()
{
    static State s;
    return s;
}

// Gives null for index 0, an index out of range and a freed slot. A killed core that is not freed
// yet is still returned, so callers test for that themselves.
Core* Slot(uint32_t index)
{
    auto& slots = S().slots;
    return index < slots.size() && slots[index] && slots[index]->used ? slots[index].get() : nullptr;
}

void Fire(const std::function<void()>& fn, const char* context)
{
    if (fn)
        Guarded(context, fn);
}

void KillCore(Core& c, bool complete);
void ApplyCore(Core& c);

// A custom curve wins over the ease setting. If the curve throws, v stays 0 and the tween shows
// its start.
float EaseOf(const Core& c, float t)
{
    if (c.curve)
    {
        float v = 0.0f;
        Guarded("Tween ease curve", [&] { v = c.curve(t); });
        return v;
    }
    Ease e = c.ease;
    if (e == Ease::Unset)
        e = c.isSequence || (c.plugin && c.plugin->LinearByDefault()) ? Ease::Linear : S().defaultEase;
    return Evaluate(e, t, c.easeParams);
}

// A target without a life reference never counts as dead.
bool TargetDead(const Core& c) { return c.target.hasLife && !c.target.life.IsAlive(); }

// Runs once per tween, from ApplyCore or earlier from From(). A plugin that throws here ends the
// tween, as there is no start value to work from.
void Startup(Core& c)
{
    c.started = true;
    if (!c.plugin)
        return;
    if (!Guarded("Tween start value", [&] { c.plugin->Startup(c); }))
    {
        KillCore(c, false);
        return;
    }
    // Until this point the duration field holds a speed: a distance of 10 at speed 5 becomes 2
    // seconds. It has to follow the plugin's startup, which comes before the distance is asked
    // for.
    if (c.speedBased)
        c.duration = c.duration > 0.0f ? c.plugin->Distance() / c.duration : 0.0f;
}

void RenderSequence(Core& c, float time, int loop);

/// Applies the value at `local` seconds into loop `loop`.
void Render(Core& c, float local, int loop)
{
    float d = c.duration;
    // A tween without length counts as finished, so it gets 1 and not a division by zero.
    float raw = d > 0.0f ? std::clamp(local / d, 0.0f, 1.0f) : 1.0f;
    // Odd loops run backwards: 0.5 seconds into a 2 second loop is 0.25, which turns into 0.75.
    if (c.loopType == LoopType::Yoyo && (loop % 2) != 0)
        raw = 1.0f - raw;
    float eased = EaseOf(c, raw);
    if (c.isSequence)
    {
        // Eased progress is turned back into seconds, so an ease on a sequence bends its whole
        // timeline.
        RenderSequence(c, eased * d, loop);
        return;
    }
    int increments = c.loopType == LoopType::Incremental ? loop : 0;
    // A setter that throws kills the tween, which keeps it from throwing again at each update.
    if (!Guarded("Tween setter", [&] { c.plugin->Apply(c, eased, raw, increments); }))
        KillCore(c, false);
}

// Goes through ApplyCore, so a nested tween handles its own delay, loops and callbacks. Its
// position comes from the timeline and not from a delta.
void ApplyChildAt(Core& child, float localPosition)
{
    if (child.killed || TargetDead(child))
        return;
    child.position = localPosition;
    ApplyCore(child);
}

/// Moves the timeline from `from` to `to`: the nested tweens whose span is crossed are set to their state at
/// `to` (in insertion order forwards, reversed backwards) and the callbacks passed are run.
void Span(Core& seq, float from, float to, bool callbacks)
{
    // Equal times count as forwards.
    bool forward = to >= from;
    size_t n = seq.items.size();
    for (size_t k = 0; k < n; ++k)
    {
        if (seq.killed)
            return;
        size_t i = forward ? k : n - 1 - k;
        SequenceItem item = seq.items[i]; // copy: a callback may append to the sequence
        if (item.child == 0)
        {
            // The interval leaves out its lower end and includes its upper one. With steps 0.5 to
            // 1.0 and 1.0 to 1.5, a callback at 1.0 runs in the first step only. A callback at 0
            // needs a `from` below 0, which is why the timeline is reset to -1.
            if (callbacks && item.callback &&
                (forward ? (from < item.start && item.start <= to) : (to < item.start && item.start <= from)))
                Fire(item.callback, "Sequence callback");
            continue;
        }
        Core* child = Slot(item.child);
        if (!child)
            continue;
        float full = std::max(0.0f, child->FullDuration());
        float lo = std::min(from, to);
        float hi = std::max(from, to);
        if (hi < item.start || lo > item.start + full)
            continue;
        // Clamping leaves a passed child exactly at its end: one that starts at 2 and lasts 1 is
        // set to 1 when the timeline jumps to 5.
        ApplyChildAt(*child, std::clamp(to - item.start, 0.0f, full));
    }
}

void RenderSequence(Core& c, float time, int loop)
{
    // On a loop change the old loop is first played out to the end it was heading for. In a 2
    // second restarting sequence, going from 1.8 to 0.3 of the next loop spans 1.8 to 2.0, rewinds
    // 2.0 to 0 without callbacks, then spans -1 to 0.3.
    if (c.seqLoop >= 0 && loop != c.seqLoop)
    {
        // An odd yoyo loop was running towards 0, so that is its boundary. The next loop then goes
        // on from the same point and needs no rewind.
        bool prevForward = !(c.loopType == LoopType::Yoyo && (c.seqLoop % 2) != 0);
        float boundary = prevForward ? c.duration : 0.0f;
        Span(c, c.seqTime, boundary, true);
        if (c.loopType != LoopType::Yoyo)
        {
            Span(c, c.duration, 0.0f, false);
            c.seqTime = -1.0f;
        }
        else
            c.seqTime = boundary;
    }
    Span(c, c.seqTime, time, true);
    c.seqTime = time;
    c.seqLoop = loop;
}

// Brings the tween to the state its position asks for. The order is onStart, the value, onUpdate,
// onStepComplete, onComplete and then the automatic kill. User code can kill the tween at each of
// these steps, so `killed` is tested again after them.
void ApplyCore(Core& c)
{
    if (c.killed)
        return;
    if (c.position < c.delay)
    {
        if (c.started)
            Render(c, 0.0f, 0); // rewound into the delay: show the start
        c.complete = false;
        c.completedLoops = 0;
        return;
    }
    if (!c.started)
    {
        Startup(c);
        if (c.killed)
            return;
    }
    // Kept apart from `started` because From() starts a tween early without running onStart.
    if (!c.startFired)
    {
        c.startFired = true;
        Fire(c.onStart, "Tween onStart");
        if (c.killed)
            return;
    }
    float e = c.position - c.delay;
    float d = c.duration;
    bool complete = false;
    int loop = 0;
    float local = 0.0f;
    if (d <= 0.0f)
    {
        // Without length there is nothing to repeat, so the tween completes at once whatever its
        // loop count.
        complete = true;
        local = 0.0f;
    }
    else if (c.loops >= 0 && e >= d * float(c.loops))
    {
        // Stays on the last loop at its end instead of moving to the start of one more. With 3
        // loops of 2 seconds and 7 elapsed, this gives loop 2 and local 2.
        complete = true;
        loop = std::max(0, c.loops - 1);
        local = d;
    }
    else
    {
        // With 5 seconds elapsed and loops of 2, q is 2 and local is 1. The cap keeps the loop
        // number of an endless tween within int.
        double q = std::floor(double(e) / double(d));
        loop = int(std::min(q, 2.0e9));
        local = float(double(e) - q * double(d));
    }
    int prevCompleted = c.completedLoops;
    // Stored before rendering, so callbacks already read the new count.
    c.completedLoops = complete ? (d <= 0.0f ? 1 : std::max(1, c.loops)) : loop;
    Render(c, local, loop);
    if (c.killed)
        return;
    Fire(c.onUpdate, "Tween onUpdate");
    // A long step reports each loop it finished: from 1 to 4 gives three calls, with a limit of
    // 1000 per step. Going backwards gives none.
    for (int k = prevCompleted; k < c.completedLoops && !c.killed && k - prevCompleted < 1000; ++k)
        Fire(c.onStepComplete, "Tween onStepComplete");
    if (c.killed)
        return;
    // Fires only on the change to complete. Seeking back clears the flag below, so the tween can
    // complete again.
    if (complete && !c.complete)
    {
        c.complete = true;
        c.playing = false;
        Fire(c.onComplete, "Tween onComplete");
        // Nested tweens are kept, as their sequence may loop or rewind and set them again.
        if (!c.killed && c.autoKill && !c.nested)
            KillCore(c, false);
    }
    else if (!complete)
        c.complete = false;
}

// Nested cores get the mark with their sequence, so their handles stop resolving too. Only the
// core given to KillCore runs its onKill.
void MarkKilledTree(Core& c)
{
    c.killed = true;
    c.playing = false;
    for (auto& item : c.items)
        if (Core* child = Slot(item.child))
            MarkKilledTree(*child);
}

void CompleteCore(Core& c)
{
    if (c.killed || c.complete)
        return;
    // With 4 loops done, the count becomes 5 and the tween gets a finite end to jump to.
    if (c.loops < 0)
        c.loops = c.completedLoops + 1; // endless: finish the current loop
    c.position = c.FullDuration();
    ApplyCore(c);
}

// Marks the core and leaves the freeing to Compact, since the caller may be in the middle of
// ApplyCore or a pass over the order list.
void KillCore(Core& c, bool complete)
{
    if (c.killed)
        return;
    if (complete)
    {
        bool autoKill = c.autoKill;
        c.autoKill = false; // complete first, then kill below exactly once
        CompleteCore(c);
        c.autoKill = autoKill;
        // A callback run by the completion may have killed the tween already; onKill must not run
        // twice.
        if (c.killed)
            return;
    }
    // Marked before onKill runs, so a Kill from inside that callback finds the handle dead and
    // does not recurse.
    MarkKilledTree(c);
    S().needsCompact = true;
    Fire(c.onKill, "Tween onKill");
}

void FreeTree(uint32_t index)
{
    State& s = S();
    Core* c = Slot(index);
    if (!c)
        return;
    // Children go first, because resetting the core below drops the list that names them.
    for (auto& item : c->items)
        if (item.child)
            FreeTree(item.child);
    // Read before the reset and carried over one higher, which is what makes old handles to this
    // slot fail. Zero is skipped when the counter wraps.
    uint32_t generation = c->generation + 1;
    *c = Core{};
    c->index = index;
    c->generation = generation == 0 ? 1 : generation;
    s.freeSlots.push_back(index);
}

// Frees killed tweens and drops nested ones from the list; the rest keep their creation order. It
// waits while a pass is running, as the pass walks this list by index.
void Compact()
{
    State& s = S();
    if (!s.needsCompact || s.passDepth > 0)
        return;
    s.needsCompact = false;
    std::vector<uint32_t> kept;
    kept.reserve(s.order.size());
    for (uint32_t index : s.order)
    {
        Core* c = Slot(index);
        if (!c)
            continue;
        // Tested before `killed`: a nested core is freed through its sequence and must not be
        // freed here as well.
        if (c->nested)
            continue; // owned by its sequence now
        if (c->killed)
            FreeTree(index);
        else
            kept.push_back(index);
    }
    s.order.swap(kept);
}

// Kills the top-level tweens that match and returns how many. The length is read once, so tweens
// created by an onKill callback are left alone, and the raised depth keeps the list in place until
// the loop ends.
template <class F> int ForTopLevel(F&& match, bool complete)
{
    State& s = S();
    int count = 0;
    ++s.passDepth;
    size_t n = s.order.size();
    for (size_t i = 0; i < n; ++i)
    {
        Core* c = Slot(s.order[i]);
        if (c && !c->killed && !c->nested && match(*c))
        {
            KillCore(*c, complete);
            ++count;
        }
    }
    --s.passDepth;
    Compact();
    return count;
}

// A reused slot keeps the generation FreeTree gave it. The ease starts as Unset, and Create or
// NewSequence then settles it.
Core* NewCore()
{
    State& s = S();
    uint32_t index;
    if (!s.freeSlots.empty())
    {
        index = s.freeSlots.back();
        s.freeSlots.pop_back();
    }
    else
    {
        index = uint32_t(s.slots.size());
        s.slots.push_back(std::make_unique<Core>());
        s.slots.back()->index = index;
    }
    Core* c = s.slots[index].get();
    c->used = true;
    c->serial = s.nextSerial++;
    c->ease = Ease::Unset;
    s.order.push_back(index);
    return c;
}
} // namespace

namespace TweenInternal
{
// Turns an exception from user code into a log entry and false, so one bad callback does not stop
// the other tweens of a pass.
bool Guarded(const char* context, const std::function<void()>& fn)
{
    try
    {
        fn();
        return true;
    }
    catch (const std::exception& e)
    {
        World::LogException(context, nullptr, e);
    }
    catch (...)
    {
        World::LogException(context, nullptr, std::runtime_error("unknown exception"));
    }
    return false;
}

// The plugin must not be null, as it is asked for its default ease right away.
Tween Create(std::unique_ptr<Plugin> plugin, float duration, TweenTarget target)
{
    Core* c = NewCore();
    c->plugin = std::move(plugin);
    c->duration = duration;
    c->target = std::move(target);
    // The default is fixed here, so a later SetDefaultEase leaves this tween alone. Plugins that
    // are linear by default keep Unset, which EaseOf reads as linear.
    if (!c->plugin->LinearByDefault())
        c->ease = S().defaultEase;
    return TweenAccess::Make(c->index, c->generation);
}

// The gate for the Tween methods. If slot 3 was freed at generation 1 and is in use again at 2, a
// handle (3, 1) gives null. Killed tweens give null before their slot is freed.
Core* Resolve(const Tween& t)
{
    Core* c = Slot(TweenAccess::Index(t));
    return c && c->generation == TweenAccess::Generation(t) && !c->killed ? c : nullptr;
}
} // namespace TweenInternal

// ---- TweenTarget ----

TweenTarget TweenTarget::Of(const Transform& transform)
{
    // The key is the transform's address, while the life followed is that of its game object.
    return {&transform, Ref<Object>(const_cast<GameObject*>(&transform.gameObject())), true};
}
TweenTarget TweenTarget::Of(const Object& object) { return {&object, Ref<Object>(const_cast<Object*>(&object)), true}; }
// The key is only compared by address; the owner decides when the tween dies.
TweenTarget TweenTarget::Of(const void* key, const Object& owner)
{
    return {key, Ref<Object>(const_cast<Object*>(&owner)), true};
}

// ---- Tween ----

bool Tween::IsActive() const { return Resolve(*this) != nullptr; }
// A tween that auto-kills on completion no longer resolves, so this gives true only for completed
// tweens that are still kept.
bool Tween::IsComplete() const
{
    Core* c = Resolve(*this);
    return c && c->complete;
}
bool Tween::IsPlaying() const
{
    Core* c = Resolve(*this);
    return c && c->playing;
}
// Leaves out the delay. Three loops of 2 seconds give 6, and endless loops give -1.
float Tween::Duration(bool includeLoops) const
{
    Core* c = Resolve(*this);
    if (!c)
        return 0.0f;
    if (!includeLoops)
        return c->duration;
    return c->loops < 0 ? -1.0f : c->duration * float(c->loops);
}
float Tween::Elapsed(bool includeLoops) const
{
    Core* c = Resolve(*this);
    if (!c)
        return 0.0f;
    float e = std::max(0.0f, c->position - c->delay);
    if (c->loops >= 0)
        e = std::min(e, c->duration * float(std::max(1, c->loops)));
    if (includeLoops || c->duration <= 0.0f)
        return e;
    // At the end the remainder below would be 0: 6 seconds in loops of 2 must read as 2.
    if (c->complete)
        return c->duration;
    return std::fmod(e, c->duration);
}
int Tween::CompletedLoops() const
{
    Core* c = Resolve(*this);
    return c ? c->completedLoops : 0;
}
int Tween::Loops() const
{
    Core* c = Resolve(*this);
    return c ? c->loops : 0;
}

// Runs the body only for a live tween and returns *this either way, so a chain on a dead handle
// does nothing. A body must not have a comma outside parentheses, or the preprocessor splits it.
#define NH_TWEEN_SET(body)                                                                                             \
    if (Core* c = Resolve(*this))                                                                                      \
    {                                                                                                                  \
        body;                                                                                                          \
    }                                                                                                                  \
    return *this

Tween& Tween::SetEase(Ease ease, EaseParams params)
{
    // The curve is cleared because it would win over the new ease in EaseOf.
    NH_TWEEN_SET(c->ease = ease; c->easeParams = params; c->curve = nullptr);
}
Tween& Tween::SetEase(std::function<float(float)> curve) { NH_TWEEN_SET(c->curve = std::move(curve)); }
Tween& Tween::SetDelay(float seconds) { NH_TWEEN_SET(c->delay = std::max(0.0f, seconds)); }
Tween& Tween::SetLoops(int loops, LoopType type)
{
    // Any negative count becomes -1 for endless, and 0 becomes 1. An endless child would give its
    // sequence no finite length.
    NH_TWEEN_SET(c->loops = loops < 0 ? -1 : std::max(1, loops); c->loopType = type; if (c->nested && c->loops < 0) {
        Log::Error("[Tweens] endless loops are not allowed inside a sequence; running once");
        c->loops = 1;
    });
}
Tween& Tween::SetRelative(bool relative) { NH_TWEEN_SET(c->relative = relative); }
Tween& Tween::SetSpeedBased(bool speedBased) { NH_TWEEN_SET(if (!c->isSequence) c->speedBased = speedBased); }
Tween& Tween::SetUpdate(TweenUpdate update) { NH_TWEEN_SET(c->update = update); }
Tween& Tween::SetId(std::string id) { NH_TWEEN_SET(c->id = std::move(id)); }
Tween& Tween::SetTarget(TweenTarget target) { NH_TWEEN_SET(c->target = std::move(target)); }
Tween& Tween::SetTimeScale(float scale) { NH_TWEEN_SET(c->timeScale = std::max(0.0f, scale)); }
Tween& Tween::SetAutoKill(bool autoKill) { NH_TWEEN_SET(c->autoKill = autoKill); }
Tween& Tween::SetSnapping(bool snapping) { NH_TWEEN_SET(c->snapping = snapping); }
// Starts the tween and shows its first value at once, without waiting for the delay or the next
// update. The flag is set first so that the plugin's startup can see it.
Tween& Tween::From()
{
    NH_TWEEN_SET(if (!c->isSequence && !c->started) {
        c->from = true;
        Startup(*c);
        if (!c->killed)
            Render(*c, 0.0f, 0);
    });
}
Tween& Tween::OnStart(std::function<void()> fn) { NH_TWEEN_SET(c->onStart = std::move(fn)); }
Tween& Tween::OnUpdate(std::function<void()> fn) { NH_TWEEN_SET(c->onUpdate = std::move(fn)); }
Tween& Tween::OnStepComplete(std::function<void()> fn) { NH_TWEEN_SET(c->onStepComplete = std::move(fn)); }
Tween& Tween::OnComplete(std::function<void()> fn) { NH_TWEEN_SET(c->onComplete = std::move(fn)); }
Tween& Tween::OnKill(std::function<void()> fn) { NH_TWEEN_SET(c->onKill = std::move(fn)); }
#undef NH_TWEEN_SET

// Also works on a nested tween, whose slot is then freed together with its sequence.
void Tween::Kill(bool complete)
{
    if (Core* c = Resolve(*this))
    {
        KillCore(*c, complete);
        Compact();
    }
}

void Tween::Complete()
{
    Core* c = Resolve(*this);
    // The position of a nested tween belongs to its sequence, so it cannot be completed on its
    // own.
    if (!c || c->nested)
        return;
    CompleteCore(*c);
    Compact();
}

void Tween::Goto(float elapsed, bool play)
{
    Core* c = Resolve(*this);
    if (!c || c->nested)
        return;
    // The time given does not count the delay: 0.5 with a delay of 1 is position 1.5.
    c->position = c->delay + std::max(0.0f, elapsed);
    c->playing = true;
    ApplyCore(*c);
    // Pausing comes after the state is applied, and only for a tween that is still running.
    if (!play && !c->killed && !c->complete)
        c->playing = false;
    Compact();
}

void Tween::Pause()
{
    if (Core* c = Resolve(*this))
        c->playing = false;
}

void Tween::Play()
{
    // A completed tween does not resume this way; Restart or Goto can run it again.
    if (Core* c = Resolve(*this); c && !c->complete)
        c->playing = true;
}

void Tween::Restart()
{
    Core* c = Resolve(*this);
    if (!c || c->nested)
        return;
    // Shows the start right away. A tween that never started has no start value to return to.
    if (c->started)
    {
        c->position = c->delay;
        c->completedLoops = 0;
        c->complete = false;
        if (c->isSequence)
        {
            // Walks backwards so the nested tweens return to their start, without callbacks. The
            // -1 values then let callbacks at time 0 run again and keep RenderSequence from seeing
            // a loop change.
            Span(*c, c->seqTime, 0.0f, false);
            c->seqTime = -1.0f;
            c->seqLoop = -1;
        }
        else
            Render(*c, 0.0f, 0);
    }
    // Position 0 lies before the delay, so the delay is waited for again.
    c->position = 0.0f;
    c->complete = false;
    c->playing = true;
}

const std::string& Tween::id() const
{
    // Gives dead handles something lasting to refer to, as the function returns a reference.
    static const std::string empty;
    Core* c = Resolve(*this);
    return c ? c->id : empty;
}

const void* Tween::targetKey() const
{
    Core* c = Resolve(*this);
    return c ? c->target.key : nullptr;
}

// ---- Sequence ----

namespace
{
Core* ResolveSequence(const Tween& t)
{
    Core* c = Resolve(t);
    return c && c->isSequence ? c : nullptr;
}

// The latest end of any item. Callbacks and interval markers have no length but still count by
// their start: a child from 1 to 3 and a marker at 4 give 4.
float SequenceDuration(const Core& seq)
{
    float d = 0.0f;
    for (auto& item : seq.items)
    {
        float len = 0.0f;
        if (Core* child = Slot(item.child))
            len = std::max(0.0f, child->FullDuration());
        d = std::max(d, item.start + len);
    }
    return d;
}

// Makes the sequence the owner of a tween that has not run yet. The tween keeps its slot but
// leaves the order list at the next Compact.
bool Adopt(Core& seq, const Tween& tween, float at)
{
    Core* child = Resolve(tween);
    if (!child || child == &seq)
    {
        Log::Error("[Tweens] a sequence was given a tween that has ended");
        return false;
    }
    if (child->nested || child->started || child->position > 0.0f)
    {
        Log::Error("[Tweens] a tween can join a sequence only before it has started or joined another");
        return false;
    }
    if (seq.started && seq.seqTime >= 0.0f)
        Log::Warning("[Tweens] a tween was added to a sequence that is already running");
    child->nested = true;
    child->playing = true;
    if (child->loops < 0)
    {
        Log::Error("[Tweens] endless loops are not allowed inside a sequence; running once");
        child->loops = 1;
    }
    if (child->speedBased)
    {
        Log::Error("[Tweens] speed-based tweens cannot be nested; the speed is taken as the duration");
        // Before its start a speed-based tween holds a speed in the duration field, and the
        // sequence needs a length now.
        child->speedBased = false;
    }
    seq.items.push_back({at, child->index, {}});
    // Join reads this to start beside the latest tween.
    seq.lastInsert = at;
    seq.duration = SequenceDuration(seq);
    S().needsCompact = true;
    return true;
}
} // namespace

Sequence& Sequence::Append(Tween tween)
{
    if (Core* c = ResolveSequence(*this))
        Adopt(*c, tween, SequenceDuration(*c));
    return *this;
}

// After appending A from 0 to 2 and B from 2 to 3, a joined tween starts at 2 with B.
Sequence& Sequence::Join(Tween tween)
{
    if (Core* c = ResolveSequence(*this))
        Adopt(*c, tween, c->lastInsert);
    return *this;
}

Sequence& Sequence::Insert(float atTime, Tween tween)
{
    if (Core* c = ResolveSequence(*this))
        Adopt(*c, tween, std::max(0.0f, atTime));
    return *this;
}

Sequence& Sequence::Prepend(Tween tween)
{
    Core* c = ResolveSequence(*this);
    Core* child = Resolve(tween);
    if (!c || !child)
        return *this;
    // An endless tween is measured as a single run, because Adopt cuts it to one. Items at 0 and 2
    // move to 1 and 3 for a tween of 1 second.
    float len = std::max(0.0f, child->loops < 0 ? child->delay + child->duration : child->FullDuration());
    for (auto& item : c->items)
        item.start += len;
    if (Adopt(*c, tween, 0.0f))
        c->lastInsert = 0.0f;
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (Core* c = ResolveSequence(*this))
    {
        // An empty marker item keeps the interval in the duration.
        float at = SequenceDuration(*c) + std::max(0.0f, seconds);
        // The marker has neither child nor callback, so Span passes over it. With an end at 2 and
        // an interval of 1 it sits at 3, where the next Append starts.
        c->items.push_back({at, 0, {}});
        c->duration = std::max(SequenceDuration(*c), at);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    if (Core* c = ResolveSequence(*this))
    {
        for (auto& item : c->items)
            item.start += std::max(0.0f, seconds);
        // Moves along with the items, so a later Join still lines up with the same tween.
        c->lastInsert += std::max(0.0f, seconds);
        c->duration = SequenceDuration(*c);
    }
    return *this;
}

// Sits at the present end and has no length, so the duration does not change.
Sequence& Sequence::AppendCallback(std::function<void()> fn)
{
    if (Core* c = ResolveSequence(*this))
        c->items.push_back({SequenceDuration(*c), 0, std::move(fn)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn)
{
    if (Core* c = ResolveSequence(*this))
    {
        c->items.push_back({std::max(0.0f, atTime), 0, std::move(fn)});
        // A callback placed past the end makes the sequence longer.
        c->duration = SequenceDuration(*c);
    }
    return *this;
}

// ---- Tweens ----

namespace Tweens
{
// The length grows as items are added. Linear is set outright so that the default ease does not
// bend the timeline.
Sequence NewSequence()
{
    Core* c = NewCore();
    c->isSequence = true;
    c->ease = Ease::Linear;
    Sequence s;
    static_cast<Tween&>(s) = TweenAccess::Make(c->index, c->generation);
    return s;
}

int Kill(const void* targetKey, bool complete)
{
    // A null key would match all tweens that have no target key.
    if (!targetKey)
        return 0;
    return ForTopLevel([targetKey](const Core& c) { return c.target.key == targetKey; }, complete);
}

int KillById(std::string_view id, bool complete)
{
    // Tweens without an id are never matched, even by an empty one.
    return ForTopLevel([id](const Core& c) { return !c.id.empty() && c.id == id; }, complete);
}

int KillAll(bool complete)
{
    return ForTopLevel([](const Core&) { return true; }, complete);
}

// Paused tweens count as well; nested ones do not.
bool IsTweening(const void* targetKey)
{
    for (uint32_t index : S().order)
        if (Core* c = Slot(index); c && !c->killed && !c->nested && c->target.key == targetKey && targetKey)
            return true;
    return false;
}

bool IsTweeningId(std::string_view id)
{
    for (uint32_t index : S().order)
        if (Core* c = Slot(index); c && !c->killed && !c->nested && c->id == id && !id.empty())
            return true;
    return false;
}

void SetTimeScaleOf(const void* targetKey, float scale)
{
    for (uint32_t index : S().order)
        if (Core* c = Slot(index); c && !c->killed && c->target.key == targetKey && targetKey)
            c->timeScale = std::max(0.0f, scale);
}

// Counts one by one, as the order list may still hold killed and nested entries.
size_t ActiveCount()
{
    size_t n = 0;
    for (uint32_t index : S().order)
        if (Core* c = Slot(index); c && !c->killed && !c->nested)
            ++n;
    return n;
}

// Unset cannot be its own fallback, so it is replaced by OutQuad.
void SetDefaultEase(Ease ease) { S().defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease; }
Ease DefaultEase() { return S().defaultEase; }

void Update(float scaledDelta, float unscaledDelta)
{
    State& s = S();
    ++s.passDepth;
    size_t n = s.order.size(); // tweens made during the pass start at the next one
    // Goes by index because callbacks may append to the list and move its storage.
    for (size_t i = 0; i < n; ++i)
    {
        Core* c = Slot(s.order[i]);
        if (!c || c->killed || c->nested || !c->playing)
            continue;
        // Tested before the value is applied, so no setter runs for a target that is gone. The
        // tween ends without completing.
        if (TargetDead(*c))
        {
            KillCore(*c, false);
            continue;
        }
        float dt = (c->update == TweenUpdate::Unscaled ? unscaledDelta : scaledDelta) * c->timeScale;
        // A negative delta counts as 0; only Goto, Restart or a sequence moves a tween back.
        c->position += std::max(0.0f, dt);
        ApplyCore(*c);
    }
    --s.passDepth;
    s.needsCompact = true;
    Compact();
}
} // namespace Tweens
} // namespace Engine
