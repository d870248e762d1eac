/*
 * Drives the life of behaviours: creation, enabling, frame callbacks, destruction, timed
 * invocations and routines, all over one static WorldState. An attached behaviour gets OnCreate
 * and OnEnable, then waits in pendingStarts until RunPendingStarts gives it OnBegin; from then on
 * the step and update passes include it. Destruction is first marked and later carried out by
 * ProcessDestroyQueue, or done at once for a whole scene. Callbacks may create, disable or free
 * objects, so the code holds Refs and looks them up again after a callback, and list changes made
 * during a pass are put off.
 */
#include "Core/World.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "Core/TimeState.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"

namespace Engine
{
struct BehaviourCallbacks
{
    static void Create(Behaviour& b) { b.OnCreate(); }
    static void Enable(Behaviour& b) { b.OnEnable(); }
    static void Begin(Behaviour& b) { b.OnBegin(); }
    static void FixedStep(Behaviour& b) { b.OnFixedStep(); }
    static void Update(Behaviour& b) { b.OnUpdate(); }
    static void LateUpdate(Behaviour& b) { b.OnLateUpdate(); }
    static void Disable(Behaviour& b) { b.OnDisable(); }
    static void Destroy(Behaviour& b) { b.OnDestroy(); }
    static void Pause(Behaviour& b, bool p) { b.OnAppPause(p); }
    static void Focus(Behaviour& b, bool f) { b.OnAppFocus(f); }
};

namespace
{
// Order and serial are copied from the behaviour so that the list stays sorted and searchable
// after the pointer has been set to null.
struct UpdateEntry
{
    int order;
    uint64_t serial;
    Behaviour* behaviour; // null once removed; compacted after passes
};

// A negative period means run once, 0 means run once in each pass, and a positive one is the
// spacing in seconds of game time.
struct Invocation
{
    Ref<Behaviour> owner;
    std::string name;
    double period = -1.0;
    std::function<void()> fn;
    bool cancelled = false;
};

// While running is set, the coroutine frame is executing and must not be destroyed. stopped marks
// the entry for removal by SweepRoutines, which also covers routines that finished by themselves.
struct RoutineEntry
{
    uint64_t id = 0;
    Ref<Behaviour> owner;
    Routine::Handle handle;
    bool running = false;
    bool stopped = false;
};

// isComponent records whether the target is a Behaviour or a GameObject, which decides the cast
// once the time is reached.
struct TimedDestroy
{
    double due;
    Ref<Object> target;
    bool isComponent;
};

struct WorldState
{
    int batchDepth = 0;
    std::vector<Ref<GameObject>> batchObjects;

    uint64_t nextSerial = 1;
    std::vector<UpdateEntry> list; // every created behaviour, sorted by (order, serial)
    // A depth count and not a flag, because a callback may start another pass inside the current
    // one.
    int iterating = 0;
    std::vector<UpdateEntry> pendingInserts;
    bool needsCompact = false;

    std::vector<Ref<Behaviour>> pendingStarts;

    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Behaviour>> destroyComponents;
    std::vector<TimedDestroy> timedDestroys;

    uint64_t nextInvocationSeq = 1;
    // Ordered by due time, then by sequence number, so invocations due at the same moment run in
    // the order they were queued.
    std::multimap<std::pair<double, uint64_t>, std::shared_ptr<Invocation>> invocations;
    bool invoking = false;
    // Holds what callbacks schedule during RunInvocations, so that it does not run in the same
    // pass.
    std::vector<std::pair<double, std::shared_ptr<Invocation>>> invocationsAddedDuringPass;
    // The invocation whose callback runs now: out of the queue, yet Cancel from inside it must still reach it.
    std::shared_ptr<Invocation> runningInvocation;

    uint64_t nextRoutineId = 1;
    std::vector<std::unique_ptr<RoutineEntry>> routines;
    // The innermost routine being resumed, or null. The pointer survives growth of the vector,
    // because the entries are held by unique_ptr.
    RoutineEntry* currentRoutine = nullptr;
};

WorldState& W()
{
    static WorldState state;
    return state;
}

// Order decides first and the serial breaks ties: (0, 7) comes before (1, 2), and (1, 2) before
// (1, 5).
bool Less(const UpdateEntry& a, int order, uint64_t serial)
{
    return a.order < order || (a.order == order && a.serial < serial);
}

// During a pass an insertion would shift the indexes the pass is walking, so the entry waits in
// pendingInserts for FlushListChanges.
void InsertInList(Behaviour& b)
{
    auto& w = W();
    UpdateEntry e{b.executionOrder(), b.creationSerial(), &b};
    if (w.iterating > 0)
    {
        w.pendingInserts.push_back(e);
        return;
    }
    auto it = std::lower_bound(w.list.begin(), w.list.end(), e,
                               [](const UpdateEntry& a, const UpdateEntry& x) { return Less(a, x.order, x.serial); });
    w.list.insert(it, e);
}

// Sets the entry to null instead of erasing it, so that a running pass keeps its indexes. The
// binary search finds the entry only if the behaviour's order and serial are the same as when it
// was inserted. A behaviour added during the current pass is still in pendingInserts, so that is
// searched too.
void RemoveFromList(Behaviour& b)
{
    auto& w = W();
    auto it = std::lower_bound(w.list.begin(), w.list.end(), b, [](const UpdateEntry& a, const Behaviour& x) {
        return Less(a, x.executionOrder(), x.creationSerial());
    });
    if (it != w.list.end() && it->behaviour == &b)
    {
        it->behaviour = nullptr;
        w.needsCompact = true;
    }
    for (auto& p : w.pendingInserts)
        if (p.behaviour == &b)
            p.behaviour = nullptr;
}

// Does nothing while a pass is running, so with nested passes only the outermost applies the
// changes. Entries that were removed while still waiting have a null pointer and are dropped.
void FlushListChanges()
{
    auto& w = W();
    if (w.iterating > 0)
        return;
    if (w.needsCompact)
    {
        std::erase_if(w.list, [](const UpdateEntry& e) { return e.behaviour == nullptr; });
        w.needsCompact = false;
    }
    if (!w.pendingInserts.empty())
    {
        auto inserts = std::move(w.pendingInserts);
        w.pendingInserts.clear();
        for (auto& e : inserts)
            if (e.behaviour)
            {
                auto it =
                    std::lower_bound(w.list.begin(), w.list.end(), e, [](const UpdateEntry& a, const UpdateEntry& x) {
                        return Less(a, x.order, x.serial);
                    });
                w.list.insert(it, e);
            }
    }
}

/// Calls fn(behaviour) for each listed behaviour that passes `filter`, over the list as it was when the pass
/// began; additions made during the pass are applied after it.
template <class Filter, class Fn> void ForEachListed(Filter&& filter, Fn&& fn)
{
    auto& w = W();
    ++w.iterating;
    size_t count = w.list.size();
    for (size_t i = 0; i < count; ++i)
    {
        // Read afresh by index on each turn, since an earlier callback may have set this entry to
        // null.
        Behaviour* b = w.list[i].behaviour;
        if (b && filter(*b))
            fn(*b);
    }
    --w.iterating;
    FlushListChanges();
}

// Requiring HasBegun keeps OnUpdate and its siblings from running before OnBegin.
bool Ready(const Behaviour& b) { return b.HasBegun() && b.isActiveAndEnabled() && !b.IsDestroying(); }

// Lists an object's own components before those of its children. With onlyActive, an object that
// is switched off hides its whole subtree. The raw pointers hold only until a callback runs, so
// callers that invoke callbacks turn them into Refs first.
void CollectTree(GameObject& o, std::vector<Behaviour*>& out, bool onlyActive)
{
    if (onlyActive && !o.activeSelf())
        return;
    for (auto& c : o.components())
        out.push_back(c.get());
    for (auto& child : o.children())
        CollectTree(*child, out, onlyActive);
}

// Covers inactive objects as well, so no routine in the subtree is passed over.
void StopRoutinesOfObjectTree(GameObject& root)
{
    std::vector<Behaviour*> all;
    CollectTree(root, all, false);
    for (auto* b : all)
        World::StopAllRoutines(*b);
}
} // namespace

void World::LogException(const char* context, const Behaviour* who, const std::exception& e)
{
    std::string where = context;
    if (who)
    {
        where += " of ";
        where += who->gameObject().name();
        where += " (";
        where += typeid(*who).name();
        where += ")";
    }
    Log::Exception(e, where);
}

void World::BeginBatch() { ++W().batchDepth; }

// Only the outermost batch does the work. It takes each recorded object that is active, sorts the
// components that were not yet created by execution order, and gives each one OnCreate and then
// OnEnable before turning to the next.
void World::EndBatch()
{
    auto& w = W();
    if (--w.batchDepth > 0)
        return;
    // Moved out first, because the callbacks below may open batches of their own that fill
    // batchObjects again.
    auto objects = std::move(w.batchObjects);
    w.batchObjects.clear();
    std::vector<Behaviour*> toCreate;
    // An object is recorded when it is created and again for each component attached to it, so the
    // same component can turn up several times.
    std::unordered_set<const Behaviour*> seen;
    for (auto& ref : objects)
    {
        GameObject* o = ref.Get();
        // Inactive objects are passed over; their components get OnCreate when ActivateTree first
        // reaches them.
        if (!o || !o->activeInHierarchy())
            continue;
        for (auto& c : o->components())
            if (!c->_created && seen.insert(c.get()).second)
                toCreate.push_back(c.get());
    }
    std::stable_sort(toCreate.begin(), toCreate.end(),
                     [](const Behaviour* a, const Behaviour* b) { return a->executionOrder() < b->executionOrder(); });
    std::vector<Ref<Behaviour>> refs(toCreate.begin(), toCreate.end());
    for (auto& ref : refs)
    {
        Behaviour* b = ref.Get();
        // Checked again because the OnCreate of an earlier behaviour may have freed, created or
        // deactivated this one.
        if (!b || b->_created || !b->gameObject().activeInHierarchy())
            continue;
        // Set before the callback, so that activating the object from within OnCreate does not
        // create the behaviour twice.
        b->_created = true;
        InsertInList(*b);
        Guard("OnCreate", b, [&] { BehaviourCallbacks::Create(*b); });
        // OnCreate may have freed the behaviour, so the pointer is fetched again before use.
        b = ref.Get();
        if (b && b->_enabled && !b->_enabledCalled && b->gameObject().activeInHierarchy())
            SetComponentEnabled(*b, true);
    }
}

bool World::InBatch() { return W().batchDepth > 0; }

void World::OnObjectCreated(GameObject& object)
{
    if (W().batchDepth > 0)
        W().batchObjects.emplace_back(&object);
}

// The serial is given out even when a batch puts off the rest, so attachment order breaks ties in
// the update list. On an inactive object nothing more happens until ActivateTree.
void World::OnComponentAttached(Behaviour& component)
{
    auto& w = W();
    component._serial = w.nextSerial++;
    if (w.batchDepth > 0)
    {
        w.batchObjects.emplace_back(&component.gameObject());
        return;
    }
    if (component.gameObject().activeInHierarchy())
    {
        component._created = true;
        InsertInList(component);
        Ref<Behaviour> ref(&component);
        Guard("OnCreate", &component, [&] { BehaviourCallbacks::Create(component); });
        if (ref && component._enabled && !component._enabledCalled && component.gameObject().activeInHierarchy())
            SetComponentEnabled(component, true);
    }
}

// Clears out what still refers to the behaviour: its raw pointer in the update list, its
// invocations and its routines. During a pass the list entry is only set to null, and the pass
// removes it when it ends.
void World::OnBehaviourDestroyed(Behaviour& component)
{
    auto& w = W();
    if (component._created)
        RemoveFromList(component);
    CancelAll(component);
    StopAllRoutines(component);
    if (w.iterating == 0)
        FlushListChanges();
}

// Gives OnCreate to behaviours that never had it and OnEnable to the enabled ones, in execution
// order. The object's active flags must already be updated, because each behaviour is checked
// against activeInHierarchy.
void World::ActivateTree(GameObject& root)
{
    if (W().batchDepth > 0)
    {
        // The closing batch activates it; record the subtree so nothing is missed.
        std::vector<Behaviour*> all;
        CollectTree(root, all, true);
        for (auto* b : all)
            W().batchObjects.emplace_back(&b->gameObject());
        W().batchObjects.emplace_back(&root);
        return;
    }
    std::vector<Behaviour*> all;
    CollectTree(root, all, true);
    std::stable_sort(all.begin(), all.end(),
                     [](const Behaviour* a, const Behaviour* b) { return a->executionOrder() < b->executionOrder(); });
    std::vector<Ref<Behaviour>> refs(all.begin(), all.end());
    for (auto& ref : refs)
    {
        Behaviour* b = ref.Get();
        // An earlier callback in this loop may have switched the object off again or marked the
        // behaviour for destruction.
        if (!b || !b->gameObject().activeInHierarchy() || b->IsDestroying())
            continue;
        if (!b->_created)
        {
            b->_created = true;
            InsertInList(*b);
            Guard("OnCreate", b, [&] { BehaviourCallbacks::Create(*b); });
            b = ref.Get();
            if (!b)
                continue;
        }
        if (b->_enabled && !b->_enabledCalled && b->gameObject().activeInHierarchy())
            SetComponentEnabled(*b, true);
    }
}

// Call it after the active flags have been cleared: a behaviour whose object is still active in
// the hierarchy is left alone. _enabled is not touched, so ActivateTree can later enable the same
// behaviours again. Routines are stopped for good, not paused.
void World::DeactivateTree(GameObject& root)
{
    std::vector<Behaviour*> all;
    CollectTree(root, all, false);
    std::vector<Ref<Behaviour>> refs(all.begin(), all.end());
    for (auto& ref : refs)
        if (Behaviour* b = ref.Get(); b && b->_enabledCalled && !b->gameObject().activeInHierarchy())
        {
            b->_enabledCalled = false;
            Guard("OnDisable", b, [&] { BehaviourCallbacks::Disable(*b); });
        }
    StopRoutinesOfObjectTree(root);
}

// _enabledCalled tells whether OnEnable has been delivered without a matching OnDisable. Testing
// it keeps the two callbacks in pairs and makes a repeated call do nothing. _enabled itself is not
// changed here.
void World::SetComponentEnabled(Behaviour& b, bool enabled)
{
    if (enabled)
    {
        if (!b._created || b._enabledCalled || !b.gameObject().activeInHierarchy())
            return;
        b._enabledCalled = true;
        // _startPending keeps a behaviour that is switched off and on again before its OnBegin
        // from being queued twice.
        if (!b._begun && !b._startPending)
        {
            b._startPending = true;
            W().pendingStarts.emplace_back(&b);
        }
        Guard("OnEnable", &b, [&] { BehaviourCallbacks::Enable(b); });
    }
    else
    {
        if (!b._enabledCalled)
            return;
        b._enabledCalled = false;
        Guard("OnDisable", &b, [&] { BehaviourCallbacks::Disable(b); });
    }
}

void World::RunPendingStarts()
{
    auto& w = W();
    if (w.pendingStarts.empty())
        return;
    // The queue is moved out first, so a behaviour enabled by an OnBegin here waits for the next
    // call.
    auto batch = std::move(w.pendingStarts);
    w.pendingStarts.clear();
    std::stable_sort(batch.begin(), batch.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
        const Behaviour* x = a.Get();
        const Behaviour* y = b.Get();
        // Dead references sort to the end, which gives the comparison a consistent order without
        // reading a freed behaviour.
        if (!x || !y)
            return x != nullptr && y == nullptr;
        return x->executionOrder() != y->executionOrder() ? x->executionOrder() < y->executionOrder()
                                                          : x->creationSerial() < y->creationSerial();
    });
    for (auto& ref : batch)
    {
        Behaviour* b = ref.Get();
        if (!b)
            continue;
        // Cleared even if the behaviour is skipped below. One that is disabled at this moment can
        // therefore be queued again by its next OnEnable and still gets its OnBegin.
        b->_startPending = false;
        if (b->_begun || !b->_enabledCalled || b->IsDestroying())
            continue;
        b->_begun = true;
        Guard("OnBegin", b, [&] { BehaviourCallbacks::Begin(*b); });
    }
}

void World::RunFixedStep()
{
    ForEachListed(Ready, [](Behaviour& b) { Guard("OnFixedStep", &b, [&] { BehaviourCallbacks::FixedStep(b); }); });
}

void World::RunUpdate()
{
    ForEachListed(Ready, [](Behaviour& b) { Guard("OnUpdate", &b, [&] { BehaviourCallbacks::Update(b); }); });
}

void World::RunLateUpdate()
{
    ForEachListed(Ready, [](Behaviour& b) { Guard("OnLateUpdate", &b, [&] { BehaviourCallbacks::LateUpdate(b); }); });
}

// Unlike the update passes, this also reaches behaviours that are enabled but have not had OnBegin
// yet.
void World::BroadcastPause(bool paused)
{
    ForEachListed([](const Behaviour& b) { return b.isActiveAndEnabled(); },
                  [paused](Behaviour& b) { Guard("OnAppPause", &b, [&] { BehaviourCallbacks::Pause(b, paused); }); });
}

void World::BroadcastFocus(bool focused)
{
    ForEachListed([](const Behaviour& b) { return b.isActiveAndEnabled(); },
                  [focused](Behaviour& b) { Guard("OnAppFocus", &b, [&] { BehaviourCallbacks::Focus(b, focused); }); });
}

// ---- destruction ----

void World::MarkDestroy(GameObject& object, float delay)
{
    auto& w = W();
    // A delayed request does not mark the object, which goes on working normally until
    // ProcessDestroyQueue finds it due. The delay counts game time, so it stands still while the
    // time scale is 0.
    if (delay > 0.0f)
    {
        w.timedDestroys.push_back({Time::time() + delay, Ref<Object>(&object), false});
        return;
    }
    // The flag lets an object enter the queue only once, however often it is marked.
    if (object.IsDestroying())
        return;
    object._destroying = true;
    w.destroyObjects.emplace_back(&object);
}

// Follows the same rules as for objects, but fills the component queue, which ProcessDestroyQueue
// handles first in each round.
void World::MarkDestroy(Behaviour& component, float delay)
{
    auto& w = W();
    if (delay > 0.0f)
    {
        w.timedDestroys.push_back({Time::time() + delay, Ref<Object>(&component), true});
        return;
    }
    if (component.IsDestroying())
        return;
    component._destroying = true;
    w.destroyComponents.emplace_back(&component);
}

namespace
{
// Releases the object from the list that owns it, its parent's children or the scene's roots. The
// owning pointer is moved out before the erase, so the destructor runs when the list is whole
// again and no longer contains the object.
void Free(GameObject& o)
{
    if (GameObject* parent = o.parent())
    {
        auto& kids = const_cast<std::vector<std::unique_ptr<GameObject>>&>(parent->children());
        auto it = std::find_if(kids.begin(), kids.end(), [&](auto& p) { return p.get() == &o; });
        if (it != kids.end())
        {
            auto holder = std::move(*it);
            kids.erase(it);
        }
    }
    else if (Scene* scene = o.scene())
    {
        auto& roots = const_cast<std::vector<std::unique_ptr<GameObject>>&>(scene->rootObjects());
        auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == &o; });
        if (it != roots.end())
        {
            auto holder = std::move(*it);
            roots.erase(it);
        }
    }
}
} // namespace

// Runs the closing callbacks for a subtree, children before their parent, without freeing the
// objects. For each component that means OnDisable, then the end of its routines and invocations,
// then OnDestroy.
struct DestroyAccess
{
    static void OnDestroyTree(GameObject& o)
    {
        // Indexed with the size read on each turn, because a callback may add children and so
        // invalidate iterators.
        for (size_t i = 0; i < o.children().size(); ++i)
            OnDestroyTree(*o.children()[i]);
        o._destroying = true;
        std::vector<Ref<Behaviour>> comps;
        for (auto& c : o.components())
            comps.emplace_back(c.get());
        for (auto& ref : comps)
        {
            Behaviour* b = ref.Get();
            if (!b)
                continue;
            b->_destroying = true;
            World::SetComponentEnabled(*b, false);
            World::StopAllRoutines(*b);
            World::CancelAll(*b);
            // A behaviour that never had OnCreate gets no OnDestroy either.
            if (b->_created)
                World::Guard("OnDestroy", b, [&] { BehaviourCallbacks::Destroy(*b); });
        }
    }
};

// Runs in rounds: each takes both queues, handles components and then objects, and leaves whatever
// the callbacks mark meanwhile to the next round.
void World::ProcessDestroyQueue()
{
    auto& w = W();
    // Timed destroys that fell due join this frame's queue.
    if (!w.timedDestroys.empty())
    {
        double now = Time::time();
        // The due entries are separated and the rest stored back before anything is marked, so the
        // list is not changed while it is being walked.
        std::vector<TimedDestroy> keep;
        std::vector<TimedDestroy> due;
        for (auto& t : w.timedDestroys)
            (t.due <= now ? due : keep).push_back(t);
        w.timedDestroys = std::move(keep);
        for (auto& t : due)
            if (Object* o = t.target.Get())
            {
                if (t.isComponent)
                    MarkDestroy(*static_cast<Behaviour*>(o), 0.0f);
                else
                    MarkDestroy(*static_cast<GameObject*>(o), 0.0f);
            }
    }
    // The limit of 64 rounds stops callbacks that keep marking new objects from holding up the
    // frame forever; what is left stays queued for the next call.
    for (int guard = 0; guard < 64 && (!w.destroyObjects.empty() || !w.destroyComponents.empty()); ++guard)
    {
        auto components = std::move(w.destroyComponents);
        w.destroyComponents.clear();
        for (auto& ref : components)
        {
            Behaviour* b = ref.Get();
            if (!b)
                continue;
            SetComponentEnabled(*b, false);
            StopAllRoutines(*b);
            CancelAll(*b);
            if (b->_created)
                Guard("OnDestroy", b, [&] { BehaviourCallbacks::Destroy(*b); });
            // OnDestroy may already have led to the component being freed, so it is removed only
            // if the Ref still finds it.
            if (Behaviour* still = ref.Get())
                still->gameObject().RemoveComponentNow(*still);
        }
        auto objects = std::move(w.destroyObjects);
        w.destroyObjects.clear();
        for (auto& ref : objects)
        {
            GameObject* o = ref.Get();
            if (!o)
                continue;
            // An ancestor that is also being destroyed takes this one with it.
            bool ancestorMarked = false;
            for (GameObject* p = o->parent(); p; p = p->parent())
                if (p->IsDestroying())
                {
                    // Only an ancestor in this round's list counts, because only that one is sure
                    // to be handled here. If A and its child B are both marked and B comes up
                    // first, B is skipped and gets its OnDestroy once, through A's tree.
                    bool queued = std::any_of(objects.begin(), objects.end(),
                                              [&](const Ref<GameObject>& r) { return r.Get() == p; });
                    if (queued)
                    {
                        ancestorMarked = true;
                        break;
                    }
                }
            if (ancestorMarked)
                continue;
            DestroyAccess::OnDestroyTree(*o);
            if (GameObject* still = ref.Get())
                Free(*still);
        }
    }
}

// Tears a scene down at once, without the destroy queue: all behaviours are disabled first, then
// the closing callbacks run, and last the objects are freed.
void World::DestroySceneObjects(Scene& scene)
{
    auto& roots = const_cast<std::vector<std::unique_ptr<GameObject>>&>(scene.rootObjects());
    // A snapshot, because the callbacks may add or remove roots while these loops run.
    std::vector<Ref<GameObject>> refs;
    for (auto& r : roots)
        refs.emplace_back(r.get());
    // OnDisable of every object first, then OnDestroy.
    for (auto& ref : refs)
        if (GameObject* o = ref.Get())
        {
            std::vector<Behaviour*> all;
            CollectTree(*o, all, false);
            std::vector<Ref<Behaviour>> brefs(all.begin(), all.end());
            for (auto& br : brefs)
                if (Behaviour* b = br.Get())
                    SetComponentEnabled(*b, false);
            StopRoutinesOfObjectTree(*o);
        }
    for (auto& ref : refs)
        if (GameObject* o = ref.Get())
            DestroyAccess::OnDestroyTree(*o);
    // Objects made during OnDestroy are swept too.
    auto taken = std::move(roots);
    // The list is emptied before the objects are freed, so their destructors see no roots. Roots
    // that those destructors add land in the fresh list and are freed by the block below.
    roots.clear();
    taken.clear();
    if (!roots.empty())
    {
        auto more = std::move(roots);
        roots.clear();
    }
}

// ---- invocations ----

void World::Schedule(Behaviour& owner, std::string name, double delay, double period, std::function<void()> fn)
{
    auto& w = W();
    auto inv = std::make_shared<Invocation>();
    inv->owner = Ref<Behaviour>(&owner);
    inv->name = std::move(name);
    inv->period = period;
    inv->fn = std::move(fn);
    // A negative delay counts as 0. Even then the callback does not run here but in a
    // RunInvocations pass.
    double due = Time::time() + std::max(0.0, delay);
    if (w.invoking)
        w.invocationsAddedDuringPass.emplace_back(due, std::move(inv));
    else
        w.invocations.emplace(std::make_pair(due, w.nextInvocationSeq++), std::move(inv));
}

// Looks in the three places an invocation can be: the queue, the additions held back during a
// pass, and the callback running now. The last two are only flagged; RunInvocations drops them
// when it checks the flag. Erasing from the queue during a pass does no harm, as the pass fetches
// the first entry anew on each turn.
void World::Cancel(const Behaviour& owner, std::string_view name)
{
    auto& w = W();
    for (auto it = w.invocations.begin(); it != w.invocations.end();)
    {
        auto& inv = *it->second;
        if (inv.owner.Get() == &owner && inv.name == name)
        {
            inv.cancelled = true;
            it = w.invocations.erase(it);
        }
        else
            ++it;
    }
    for (auto& [due, inv] : w.invocationsAddedDuringPass)
        if (inv->owner.Get() == &owner && inv->name == name)
            inv->cancelled = true;
    if (auto& running = w.runningInvocation; running && running->owner.Get() == &owner && running->name == name)
        running->cancelled = true;
}

// Besides the owner's invocations, this clears queued ones whose owner no longer exists.
void World::CancelAll(const Behaviour& owner)
{
    auto& w = W();
    for (auto it = w.invocations.begin(); it != w.invocations.end();)
    {
        Behaviour* o = it->second->owner.Get();
        if (o == &owner || o == nullptr)
        {
            it->second->cancelled = true;
            it = w.invocations.erase(it);
        }
        else
            ++it;
    }
    for (auto& [due, inv] : w.invocationsAddedDuringPass)
        if (inv->owner.Get() == &owner)
            inv->cancelled = true;
    if (auto& running = w.runningInvocation; running && running->owner.Get() == &owner)
        running->cancelled = true;
}

// A one-shot invocation no longer counts as scheduled once its own callback has started.
bool World::IsScheduled(const Behaviour& owner, std::string_view name)
{
    auto& w = W();
    for (auto& [key, inv] : w.invocations)
        if (!inv->cancelled && inv->owner.Get() == &owner && inv->name == name)
            return true;
    for (auto& [due, inv] : w.invocationsAddedDuringPass)
        if (!inv->cancelled && inv->owner.Get() == &owner && inv->name == name)
            return true;
    // A repeating one stays scheduled while its own callback runs.
    if (auto& running = w.runningInvocation; running && running->period >= 0.0 && !running->cancelled &&
                                             running->owner.Get() == &owner && running->name == name)
        return true;
    return false;
}

bool World::IsScheduledAny(const Behaviour& owner)
{
    auto& w = W();
    for (auto& [key, inv] : w.invocations)
        if (!inv->cancelled && inv->owner.Get() == &owner)
            return true;
    for (auto& [due, inv] : w.invocationsAddedDuringPass)
        if (!inv->cancelled && inv->owner.Get() == &owner)
            return true;
    if (auto& running = w.runningInvocation;
        running && running->period >= 0.0 && !running->cancelled && running->owner.Get() == &owner)
        return true;
    return false;
}

// Runs what is due in order of time, against a single reading of the clock. Callbacks can schedule
// and cancel freely meanwhile, because new entries are held back until the loop has ended.
void World::RunInvocations()
{
    auto& w = W();
    double now = Time::time();
    w.invoking = true;
    while (!w.invocations.empty())
    {
        auto it = w.invocations.begin();
        if (it->first.first > now)
            break;
        double due = it->first.first;
        // Taken out of the queue before the call, so the callback may change the queue; the shared
        // pointer keeps the invocation alive meanwhile.
        auto inv = std::move(it->second);
        w.invocations.erase(it);
        Behaviour* owner = inv->owner.Get();
        if (!owner || inv->cancelled || owner->IsDestroying())
            continue;
        w.runningInvocation = inv;
        Guard("Invoke", owner, [&] { inv->fn(); });
        w.runningInvocation.reset();
        // The flag and the owner are tested again, because the callback may have cancelled its own
        // invocation or freed its owner.
        if (inv->period >= 0.0 && !inv->cancelled && inv->owner)
        {
            // The next run is counted from the due time, not from now, so a long frame catches up.
            // Due at 1.0 with a period of 0.25 and the clock at 1.6, it runs for 1.0, 1.25 and 1.5
            // and is queued again for 1.75. A period of 0 would stay due forever in this loop, so
            // it goes to the held-back list instead.
            if (inv->period > 0.0)
                w.invocations.emplace(std::make_pair(due + inv->period, w.nextInvocationSeq++), std::move(inv));
            else
                w.invocationsAddedDuringPass.emplace_back(now, std::move(inv));
        }
    }
    w.invoking = false;
    auto added = std::move(w.invocationsAddedDuringPass);
    w.invocationsAddedDuringPass.clear();
    // Fresh sequence numbers place these behind entries already queued for the same time.
    for (auto& [due, inv] : added)
        if (!inv->cancelled)
            w.invocations.emplace(std::make_pair(due, w.nextInvocationSeq++), std::move(inv));
}

// ---- routines ----

namespace
{
// Runs the routine up to its next suspension or its end. An exception that escaped the routine is
// logged with the owner and not passed on; finishing either way marks the entry as stopped.
void Resume(RoutineEntry& e)
{
    auto& w = W();
    // Saved and restored because a routine can start another from inside its body, which nests
    // these calls.
    RoutineEntry* previous = w.currentRoutine;
    w.currentRoutine = &e;
    e.running = true;
    e.handle.promise().wait = RoutineWait::None;
    e.handle.resume();
    e.running = false;
    w.currentRoutine = previous;
    if (e.handle.done())
    {
        if (auto ex = e.handle.promise().exception)
        {
            e.handle.promise().exception = nullptr;
            try
            {
                std::rethrow_exception(ex);
            }
            catch (const std::exception& err)
            {
                World::LogException("Routine", e.owner.Get(), err);
            }
            catch (...)
            {
                World::LogException("Routine", e.owner.Get(), std::runtime_error("unknown exception"));
            }
        }
        e.stopped = true;
    }
}

// A frame that is executing cannot be destroyed, for instance when a routine stops itself. Its
// handle is kept, and a later SweepRoutines destroys it.
void DestroyEntryHandle(RoutineEntry& e)
{
    if (e.handle && !e.running)
    {
        e.handle.destroy();
        e.handle = {};
    }
}

void SweepRoutines()
{
    auto& w = W();
    for (auto& e : w.routines)
        if (e->stopped)
            DestroyEntryHandle(*e);
    // An entry that is stopped but still running has kept its handle, so it stays in the list
    // until its Resume has returned.
    std::erase_if(w.routines, [](const std::unique_ptr<RoutineEntry>& e) { return e->stopped && !e->handle; });
}

// The end-of-frame pass serves EndOfFrame waits alone, and the normal pass all the others. Those
// also need a later frame than the one in which they began: a wait of 0.5 seconds begun at time
// 2.0 ends in the first later frame whose time is at least 2.5.
bool Satisfied(RoutineEntry& e, bool endOfFrame)
{
    auto& p = e.handle.promise();
    auto& t = detail::Times();
    switch (p.wait)
    {
    case RoutineWait::EndOfFrame:
        return endOfFrame;
    case RoutineWait::None:
    case RoutineWait::NextFrame:
        return !endOfFrame && t.frameCount > p.frame;
    case RoutineWait::GameTime:
        return !endOfFrame && t.frameCount > p.frame && t.time >= p.until;
    case RoutineWait::RealTime:
        return !endOfFrame && t.frameCount > p.frame && t.unscaledTime >= p.until;
    case RoutineWait::Until:
        return !endOfFrame && t.frameCount > p.frame && (!p.predicate || p.predicate());
    }
    return false;
}

void RunRoutinePass(bool endOfFrame)
{
    auto& w = W();
    // Routines started during the pass lie beyond this count. StartRoutine has already run their
    // first stretch, so they wait for the next pass.
    size_t count = w.routines.size();
    for (size_t i = 0; i < count && i < w.routines.size(); ++i)
    {
        RoutineEntry* e = w.routines[i].get();
        if (e->stopped || e->running || !e->handle)
            continue;
        Behaviour* owner = e->owner.Get();
        // An inactive object ends its routines for good. Merely disabling the component does not,
        // as only the object's state is tested here.
        if (!owner || owner->IsDestroying() || !owner->gameObject().activeInHierarchy())
        {
            e->stopped = true;
            continue;
        }
        bool ok = false;
        // A WaitUntil predicate is caller code and may throw; that stops this one routine and lets
        // the pass go on.
        try
        {
            ok = Satisfied(*e, endOfFrame);
        }
        catch (const std::exception& err)
        {
            World::LogException("Routine wait", owner, err);
            e->stopped = true;
            continue;
        }
        if (ok)
            Resume(*e);
    }
    SweepRoutines();
}
} // namespace

// Runs the routine's first stretch before returning, so it may already have finished when the
// caller gets the handle. A refused start returns a default handle.
RoutineHandle World::StartRoutine(Behaviour& owner, Routine routine)
{
    auto& w = W();
    if (!routine)
        return {};
    if (!owner.gameObject().activeInHierarchy() || owner.IsDestroying())
    {
        Log::Error("Routine couldn't be started because the object '" + owner.gameObject().name() + "' is inactive");
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = w.nextRoutineId++;
    entry->owner = Ref<Behaviour>(&owner);
    entry->handle = routine.Release();
    // The raw pointer is taken before the entry moves into the list. It must be in the list before
    // Resume, so that the routine can be found and stopped from within its own first stretch.
    RoutineEntry* e = entry.get();
    uint64_t id = e->id;
    w.routines.push_back(std::move(entry));
    Resume(*e);
    // Inside another routine the sweep is left to the enclosing call, so that entries are not
    // erased while that routine is still being resumed.
    if (!w.currentRoutine)
        SweepRoutines();
    return RoutineHandle{id};
}

// The owner must match as well as the id, so a behaviour cannot stop a routine that belongs to
// another.
void World::StopRoutine(const Behaviour& owner, RoutineHandle handle)
{
    for (auto& e : W().routines)
        if (e->id == handle.id && e->owner.Get() == &owner)
        {
            e->stopped = true;
            DestroyEntryHandle(*e);
        }
}

// Also stops routines whose owner no longer exists.
void World::StopAllRoutines(const Behaviour& owner)
{
    for (auto& e : W().routines)
    {
        Behaviour* o = e->owner.Get();
        if (o == &owner || o == nullptr)
        {
            e->stopped = true;
            DestroyEntryHandle(*e);
        }
    }
}

// An id that is no longer listed counts as finished, which lets a parent waiting on a child go on
// after the child has been swept away.
bool World::IsRoutineRunning(uint64_t id)
{
    for (auto& e : W().routines)
        if (e->id == id)
            return !e->stopped;
    return false;
}

// Null outside a routine. Awaiting a child routine uses this to start the child under the same
// owner.
Behaviour* World::CurrentRoutineOwner()
{
    auto* e = W().currentRoutine;
    return e ? e->owner.Get() : nullptr;
}

void World::RunRoutines() { RunRoutinePass(false); }
void World::RunEndOfFrameRoutines() { RunRoutinePass(true); }

// Discards all pending work without running any callbacks. The serial, invocation and routine
// counters go on counting, so a routine handle kept from before cannot match a routine started
// later.
void World::Reset()
{
    auto& w = W();
    for (auto& e : w.routines)
        if (e->handle && !e->running)
            e->handle.destroy();
    w.routines.clear();
    w.invocations.clear();
    w.invocationsAddedDuringPass.clear();
    w.runningInvocation.reset();
    w.pendingStarts.clear();
    w.destroyObjects.clear();
    w.destroyComponents.clear();
    w.timedDestroys.clear();
    w.list.clear();
    w.pendingInserts.clear();
    w.batchObjects.clear();
    w.batchDepth = 0;
}

// Exact between passes. During one, it still counts behaviours removed meanwhile and leaves out
// those waiting to be inserted.
size_t World::BehaviourCount() { return W().list.size(); }
} // namespace Engine
