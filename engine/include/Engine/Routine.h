#pragma once
// Timed routines: C++20 coroutines driven by the loop.
//
//   Engine::Routine Blink(Behaviour& self) { for (;;) { ...; co_await Engine::WaitSeconds{0.5f}; } }
//   StartRoutine(Blink(*this));
//
// A routine runs synchronously inside StartRoutine up to its first wait. It ends when it returns, when it is
// stopped, or when its object is deactivated or destroyed (not when only its component is disabled). An exception
// ends only that routine and is logged.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine
{
/// Resume after this many seconds of game (scaled) time; 0 waits for the next frame.
struct WaitSeconds
{
    float seconds = 0.0f;
};
/// Resume after this many seconds of real (unscaled) time.
struct WaitRealSeconds
{
    float seconds = 0.0f;
};
/// Resume in the routine pass of the next frame.
struct NextFrame
{
};
/// Resume in the end-of-frame pass, after late updates and before drawing.
struct EndOfFrame
{
};
/// Resume in the first routine pass where the predicate is true (checked from the next frame on).
struct WaitUntil
{
    std::function<bool()> predicate;
};

enum class RoutineWait : uint8_t
{
    None,
    GameTime,
    RealTime,
    NextFrame,
    EndOfFrame,
    Until,
};

class Routine
{
public:
    struct promise_type
    {
        RoutineWait wait = RoutineWait::None;
        double until = 0.0;
        int64_t frame = 0;
        std::function<bool()> predicate;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealSeconds w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(WaitUntil w);
        /// Waits for a child routine, which is started at this point on the same owner.
        std::suspend_always await_transform(Routine&& child);
        /// Anything with `operator()() -> bool` that says "done" (tween completion waits use it).
        template <class Pred>
        requires std::is_invocable_r_v<bool, Pred> std::suspend_always await_transform(Pred pred)
        {
            return await_transform(WaitUntil{std::function<bool()>(std::move(pred))});
        }
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept
    {
        if (this != &o)
        {
            if (_handle)
                _handle.destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine()
    {
        if (_handle)
            _handle.destroy();
    }

    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release() { return std::exchange(_handle, {}); }
    explicit operator bool() const { return static_cast<bool>(_handle); }

private:
    Handle _handle;
};

/// Identifies a started routine; 0 is none.
struct RoutineHandle
{
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};
} // namespace Engine
