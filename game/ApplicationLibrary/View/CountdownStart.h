#pragma once
// What the two countdowns (CountdownTimer, InGameCountdownTimer) do alike when they come to life: they find or
// add the sink they write to on their object, and give every empty time format its default.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"

namespace Corvinth::Hexmoor::Library::View::CountdownStart
{
/// Hours, minutes and seconds as both countdowns show them by default.
inline constexpr const char* DefaultHoursFormat = "{0:00}:{1:00}:{2:00}";
/// Minutes and seconds.
inline constexpr const char* DefaultMinutesFormat = "{0:00}:{1:00}";

/// The sink kept in `cache`, else the one on the owner's object, else a new one there (kept in `cache`).
template <class T> T& FindOrAdd(Engine::Behaviour& owner, Engine::Ref<T>& cache)
{
    if (T* kept = cache.Get())
        return *kept;
    T* found = owner.GetComponent<T>();
    if (!found)
        found = &owner.gameObject().AddComponent<T>();
    cache = found;
    return *found;
}

/// The days format, the default given, and the hours and minutes formats, the shared defaults, where empty.
inline void ApplyDefaultFormats(std::string& days, const char* defaultDays, std::string& hours, std::string& minutes)
{
    if (days.empty())
        days = defaultDays;
    if (hours.empty())
        hours = DefaultHoursFormat;
    if (minutes.empty())
        minutes = DefaultMinutesFormat;
}
} // namespace Corvinth::Hexmoor::Library::View::CountdownStart
