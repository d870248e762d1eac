/*
 * Turns whatever a routine co_awaits into wait fields on its promise: the kind of wait, a due time
 * or predicate, and the frame in which the wait began. Nothing is resumed here; World's routine
 * passes read these fields and resume the coroutine once they are satisfied. The recorded frame
 * keeps a wait from ending in the frame it began, except for EndOfFrame.
 */
#include "Engine/Routine.h"

#include "Core/TimeState.h"
#include "Core/World.h"

namespace Engine
{
std::suspend_always Routine::promise_type::await_transform(WaitSeconds w)
{
    wait = RoutineWait::GameTime;
    until = detail::Times().time + w.seconds;
    frame = detail::Times().frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w)
{
    wait = RoutineWait::RealTime;
    until = detail::Times().unscaledTime + w.seconds;
    frame = detail::Times().frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame)
{
    wait = RoutineWait::NextFrame;
    frame = detail::Times().frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame)
{
    wait = RoutineWait::EndOfFrame;
    frame = detail::Times().frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w)
{
    wait = RoutineWait::Until;
    predicate = std::move(w.predicate);
    frame = detail::Times().frameCount;
    return {};
}

// Waits for a child by polling its id. StartRoutine runs the child up to its first suspension
// right here. Without a current owner, or if the start is refused, the id stays 0 and the wait
// ends at the next check.
std::suspend_always Routine::promise_type::await_transform(Routine&& child)
{
    RoutineHandle started;
    if (Behaviour* owner = World::CurrentRoutineOwner())
        started = World::StartRoutine(*owner, std::move(child));
    uint64_t id = started.id;
    wait = RoutineWait::Until;
    predicate = [id] { return id == 0 || !World::IsRoutineRunning(id); };
    frame = detail::Times().frameCount;
    return {};
}
} // namespace Engine
