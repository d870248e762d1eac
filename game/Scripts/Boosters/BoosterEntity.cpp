/*
 * Keeps boosters in the saved data of Core::State(): a last-use time per kind, from which the
 * running state is computed, and an owned count per kind. The two are independent: setting the
 * time does not spend a count, so the caller must subtract one itself. Every count change goes
 * through Store, which saves first and then raises the event.
 */
#include "Scripts/Boosters/BoosterEntity.h"

#include <algorithm>

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Clock.h"
#include "Engine/ConfigLoader.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"

using CodeBase::ApplicationLibrary::Data::IDataService;

void BoosterEntity::Read(Engine::ConfigReader& reader)
{
    reader.Required("Type", Type)
        .Required("DurationSeconds", DurationSeconds)
        .Required("OnExecuteMessageKey", OnExecuteMessageKey)
        .Required("OnFinishMessageKey", OnFinishMessageKey);
    reader.WarnUnknownFields();
}

std::string BoosterEntity::ExecutionKey() const { return std::string(Prefix) + Engine::EnumName(Type); }

int64_t BoosterEntity::ExecutionTimeTicks() const
{
    // A negative cache means not loaded yet; 0 is a valid loaded value for a booster never used.
    if (_cachedExecutionTimeTicks >= 0)
        return _cachedExecutionTimeTicks;
    IDataService& data = Core::State().data;
    int64_t ticks = data.GetLong(ExecutionKey());
    const int64_t now = Engine::Clock::UtcNowTicks();
    // Without this, a use stored an hour ahead would keep the booster active for that hour plus
    // its duration.
    if (ticks > now)
    {
        ticks = now;
        data.SetLong(ExecutionKey(), ticks);
    }
    _cachedExecutionTimeTicks = std::max<int64_t>(ticks, 0);
    return _cachedExecutionTimeTicks;
}

void BoosterEntity::SetExecutionTimeTicks(int64_t ticks)
{
    _cachedExecutionTimeTicks = ticks;
    Core::State().data.SetLong(ExecutionKey(), ticks);
}

int64_t BoosterEntity::DurationTicks() const { return DurationSeconds * Engine::TicksPerSecond; }

// A booster never used has time 0, so its end lies far in the past and it reads as inactive.
bool BoosterEntity::IsActive() const { return Engine::Clock::UtcNowTicks() < ExecutionTimeTicks() + DurationTicks(); }

bool BoosterEntity::IsAvailable() const { return BoosterCounter::GetCount(Type) > 0; }

// ---- BoosterCounter ----

BoosterEntity::BoosterCounter::State& BoosterEntity::BoosterCounter::Own() { return Core::State().boosterCounter; }

Engine::Event<BoosterType, int64_t>& BoosterEntity::BoosterCounter::OnCountChanged() { return Own().onCountChanged; }
int64_t BoosterEntity::BoosterCounter::GetCount(BoosterType type)
{
    const int64_t count = Core::State().data.GetLong(std::string(BoosterCountPrefix) + Engine::EnumName(type));
    return std::max<int64_t>(count, 0);
}

void BoosterEntity::BoosterCounter::Store(BoosterType type, int64_t count)
{
    Core::State().data.SetLong(std::string(BoosterCountPrefix) + Engine::EnumName(type), count);
    Own().onCountChanged.Invoke(type, count);
}

void BoosterEntity::BoosterCounter::Add(BoosterType type, int64_t addend)
{
    if (addend <= 0)
        return;
    Store(type, GetCount(type) + addend);
}

void BoosterEntity::BoosterCounter::Subtract(BoosterType type, int64_t subtrahend)
{
    if (subtrahend <= 0)
        return;
    // Owning 2 and subtracting 5 stores 0, and the event still fires.
    Store(type, std::max<int64_t>(GetCount(type) - subtrahend, 0));
}
