#pragma once
// Base of every component.
//
// Lifecycle contract (all callbacks are isolated: an escaping exception is logged and the loop goes on):
// - OnCreate: once, when the object is first active in hierarchy. For a scene build or an Instantiate the
//   whole batch gets OnCreate/OnEnable (ordered by ExecutionOrder, then tree order, parent before child)
//   before Instantiate returns / before any OnBegin of the scene. Runs even when the component is disabled.
// - OnEnable: after OnCreate, and on each re-activation or re-enable. Never while the object is inactive.
// - OnBegin: once, before the first OnFixedStep/OnUpdate, at the next point the loop reaches after the
//   creating code returned, in (ExecutionOrder, creation) order. Waits while the component is disabled.
// - OnFixedStep: per fixed step of 0.02 s of game time; none at time scale 0.
// - OnUpdate / OnLateUpdate: every frame, also at time scale 0 (then with a delta of 0).
// - OnDisable: at once on SetActive(false) / enabled = false, and before OnDestroy.
// - OnDestroy: at the end of the frame in which Destroy was called, children first; only if OnCreate ran.
// - OnAppPause(bool) / OnAppFocus(bool): to every active behaviour, in execution order.
// - OnTriggerEnter/Stay/Exit: from the physics pass of the fixed step.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace Engine
{
class GameObject;
class Transform;
class Collider2D;
struct BehaviourCallbacks;

class Behaviour : public Object
{
public:
    /// Lower runs first; a subclass declares `static constexpr int ExecutionOrder = N;`.
    static constexpr int ExecutionOrder = 0;

    ~Behaviour() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    bool enabled() const { return _enabled; }
    /// Runs OnEnable / OnDisable at once when the object is active.
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    int executionOrder() const { return _executionOrder; }
    uint64_t creationSerial() const { return _serial; }
    bool HasBegun() const { return _begun; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Timed invocations by name, in game time. Several of one name may be pending. Delay 0 fires at the next
    // pass, never inside the call. They keep running while the object is inactive; destruction cancels them.
    void Schedule(std::string name, float delay, std::function<void()> fn);
    void ScheduleRepeating(std::string name, float delay, float period, std::function<void()> fn);
    /// Cancels every pending invocation of this name on this behaviour.
    void Cancel(std::string_view name);
    void CancelAll();
    bool IsScheduled(std::string_view name) const;
    bool IsScheduled() const;

    /// Runs the routine up to its first wait; a routine started on an inactive object is refused (logged).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    Behaviour() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnBegin() {}
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool paused) { (void)paused; }
    virtual void OnAppFocus(bool focused) { (void)focused; }
    virtual void OnTriggerEnter(Collider2D& other) { (void)other; }
    virtual void OnTriggerStay(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit(Collider2D& other) { (void)other; }

private:
    friend class World;
    friend class GameObject;
    friend struct BehaviourCallbacks;
    friend struct DestroyAccess;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _enabledCalled = false; // OnEnable ran and OnDisable has not
    bool _begun = false;
    bool _startPending = false;
    bool _inUpdateList = false;
    int _executionOrder = 0;
    uint64_t _serial = 0;
};
} // namespace Engine
