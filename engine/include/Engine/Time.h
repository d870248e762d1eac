#pragma once
// Frame time. The loop writes it; game code reads it.
#include <cstdint>

namespace Engine
{
class Time
{
public:
    /// Scaled seconds of the current frame (in a fixed step: the fixed step).
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    /// Negative values are clamped to 0. Survives scene loads.
    static void SetTimeScale(float value);
    /// Game (scaled) seconds since start.
    static double time();
    static double unscaledTime();
    /// Real seconds since start, from the clock in force.
    static double realtimeSinceStartup();
    static int64_t frameCount();
    static constexpr float fixedDeltaTime() { return 0.02f; }
    /// Largest amount of game time the fixed steps of one frame may cover after a stall.
    static constexpr float maximumDeltaTime() { return 0.1f; }
    static bool inFixedStep();

private:
    friend class Application;
    friend class World;
    static void ResetForTests();
};
} // namespace Engine
