/*
 * Serves the engine's time values from one shared TimeState, which is filled elsewhere; nothing
 * here advances it. realtimeSinceStartup is the exception: it asks the Clock directly.
 */
#include "Engine/Time.h"

#include <algorithm>

#include "Core/TimeState.h"
#include "Engine/Clock.h"

namespace Engine
{
namespace detail
{
// Built on first use, so it is ready even for code that runs during static initialisation.
TimeState& Times()
{
    static TimeState state;
    return state;
}
} // namespace detail

float Time::deltaTime() { return detail::Times().deltaTime; }
float Time::unscaledDeltaTime() { return detail::Times().unscaledDeltaTime; }
float Time::timeScale() { return detail::Times().timeScale; }
// Negative values become 0, so scaled time can stop but not run backwards.
void Time::SetTimeScale(float value) { detail::Times().timeScale = std::max(0.0f, value); }
double Time::time() { return detail::Times().time; }
double Time::unscaledTime() { return detail::Times().unscaledTime; }
double Time::realtimeSinceStartup() { return Clock::Current().RealtimeSinceStartup(); }
int64_t Time::frameCount() { return detail::Times().frameCount; }
bool Time::inFixedStep() { return detail::Times().inFixedStep; }
void Time::ResetForTests() { detail::Times() = detail::TimeState{}; }
} // namespace Engine
