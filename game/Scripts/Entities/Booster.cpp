/*
 * Keeps a booster's state in the data service under two keys per type: the UTC tick of its start,
 * and the ticks left when a pause was stored. Activity is worked out from the start time on each
 * call, so no timer has to run.
 */
#include "Scripts/Entities/Booster.h"

#include <algorithm>

#include "ApplicationLibrary/Data/IDataService.h"
#include "Engine/Clock.h"

namespace Entities
{
std::string Booster::ExecutionKey() const { return std::string(Prefix) + Engine::EnumName(_type); }
std::string Booster::PauseKey() const { return std::string(PausePrefix) + Engine::EnumName(_type); }

int64_t Booster::ExecutionTimeTicks(const CodeBase::ApplicationLibrary::Data::IDataService& data) const
{
    return data.GetLong(ExecutionKey());
}

int64_t Booster::PauseTimeTicks(const CodeBase::ApplicationLibrary::Data::IDataService& data) const
{
    return data.GetLong(PauseKey());
}

void Booster::StartByVideo(CodeBase::ApplicationLibrary::Data::IDataService& data)
{
    data.SetLong(ExecutionKey(), Engine::Clock::UtcNowTicks());
}

void Booster::StorePause(CodeBase::ApplicationLibrary::Data::IDataService& data)
{
    // A 60 s booster started 20 s ago stores 40 s in ticks; one already over stores 0 instead of a
    // negative rest.
    const int64_t left =
        ExecutionTimeTicks(data) + _durationSeconds * Engine::TicksPerSecond - Engine::Clock::UtcNowTicks();
    data.SetLong(PauseKey(), std::max<int64_t>(left, 0));
}

bool Booster::IsActive(const CodeBase::ApplicationLibrary::Data::IDataService& data) const
{
    // The end is exclusive: at exactly start plus duration the booster is over.
    return Engine::Clock::UtcNowTicks() < ExecutionTimeTicks(data) + _durationSeconds * Engine::TicksPerSecond;
}
} // namespace Entities
