#pragma once
// The engine's object bookkeeping: creation batches, activation, the update list, pending starts,
// deferred destruction, timed invocations and routines. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Routine.h"

namespace Engine
{
class Scene;

class World
{
public:
    // Creation batches (scene builds, Instantiate): activation waits for the outermost batch to close.
    static void BeginBatch();
    static void EndBatch();
    static bool InBatch();

    static void OnObjectCreated(GameObject& object);
    static void OnComponentAttached(Behaviour& component);
    static void OnBehaviourDestroyed(Behaviour& component);

    /// Creates/enables the components of an object tree that became active in hierarchy.
    static void ActivateTree(GameObject& root);
    /// Disables the components of a tree that stopped being active in hierarchy; stops their routines.
    static void DeactivateTree(GameObject& root);
    static void SetComponentEnabled(Behaviour& component, bool enabled);

    static void RunPendingStarts();
    static void RunFixedStep();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunInvocations();
    static void RunRoutines();
    static void RunEndOfFrameRoutines();
    static void BroadcastPause(bool paused);
    static void BroadcastFocus(bool focused);

    static void MarkDestroy(GameObject& object, float delay);
    static void MarkDestroy(Behaviour& component, float delay);
    /// End-of-frame destruction (including timed destroys that fell due).
    static void ProcessDestroyQueue();
    /// Scene unload: OnDisable for all, then OnDestroy children first, then the objects are freed.
    static void DestroySceneObjects(Scene& scene);

    // Invocations
    static void Schedule(Behaviour& owner, std::string name, double delay, double period, std::function<void()> fn);
    static void Cancel(const Behaviour& owner, std::string_view name);
    static void CancelAll(const Behaviour& owner);
    static bool IsScheduled(const Behaviour& owner, std::string_view name);
    static bool IsScheduledAny(const Behaviour& owner);

    // Routines
    static RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
    static void StopRoutine(const Behaviour& owner, RoutineHandle handle);
    static void StopAllRoutines(const Behaviour& owner);
    static bool IsRoutineRunning(uint64_t id);
    static Behaviour* CurrentRoutineOwner();

    /// Calls fn, logging an escaping exception with the context.
    template <class F> static void Guard(const char* context, const Behaviour* who, F&& fn)
    {
        try
        {
            fn();
        }
        catch (const std::exception& e)
        {
            LogException(context, who, e);
        }
        catch (...)
        {
            LogException(context, who, std::runtime_error("unknown exception"));
        }
    }
    static void LogException(const char* context, const Behaviour* who, const std::exception& e);

    /// Forgets everything (a new Application).
    static void Reset();
    static size_t BehaviourCount();
};
} // namespace Engine
