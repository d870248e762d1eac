/*
 * Forwards a behaviour's enabling, timed calls and routines to World, passing itself as the owner.
 * The behaviour keeps its own flags, and its destructor tells World that it is gone.
 */
#include "Engine/Behaviour.h"

#include "Core/World.h"
#include "Engine/GameObject.h"

namespace Engine
{
Behaviour::~Behaviour() { World::OnBehaviourDestroyed(*this); }

void Behaviour::SetEnabled(bool value)
{
    if (_enabled == value)
        return;
    _enabled = value;
    // Before creation or during a batch just the flag is stored, and World is not notified from
    // here.
    if (!_created || World::InBatch())
        return;
    World::SetComponentEnabled(*this, value);
}

bool Behaviour::isActiveAndEnabled() const { return _enabled && _enabledCalled && _gameObject->activeInHierarchy(); }

void Behaviour::Schedule(std::string name, float delay, std::function<void()> fn)
{
    // The period of -1 marks a one-shot call. ScheduleRepeating clamps its period to zero or more,
    // so a negative argument cannot be mistaken for that mark.
    World::Schedule(*this, std::move(name), delay, -1.0, std::move(fn));
}

void Behaviour::ScheduleRepeating(std::string name, float delay, float period, std::function<void()> fn)
{
    World::Schedule(*this, std::move(name), delay, std::max(0.0f, period), std::move(fn));
}

void Behaviour::Cancel(std::string_view name) { World::Cancel(*this, name); }
void Behaviour::CancelAll() { World::CancelAll(*this); }
bool Behaviour::IsScheduled(std::string_view name) const { return World::IsScheduled(*this, name); }
bool Behaviour::IsScheduled() const { return World::IsScheduledAny(*this); }

RoutineHandle Behaviour::StartRoutine(Routine routine) { return World::StartRoutine(*this, std::move(routine)); }
void Behaviour::StopRoutine(RoutineHandle handle) { World::StopRoutine(*this, handle); }
void Behaviour::StopAllRoutines() { World::StopAllRoutines(*this); }
} // namespace Engine
