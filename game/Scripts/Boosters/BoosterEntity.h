#pragma once
// One configured booster kind (an entry of the boosters setup): its run time and the bus keys it sends when used
// and when its time is over. The time of the last use is stored in UTC ticks under "BOOSTER_" + the kind's name,
// so a booster runs on across scenes and restarts; the owned count lives in BoosterCounter.
#include <cstdint>
#include <string>

#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/Event.h"
#include "Scripts/Boosters/BoosterType.h"

namespace Engine
{
class ConfigReader;
}
namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}

class BoosterEntity
{
public:
    using MessengerKeys = CodeBase::ApplicationLibrary::Common::MessengerKeys;
    static constexpr const char* Prefix = "BOOSTER_";

    BoosterType Type = BoosterType::NONE;
    int64_t DurationSeconds = 0;
    MessengerKeys OnExecuteMessageKey = MessengerKeys::ON_RAVEN_BOOSTER_EXECUTED;
    MessengerKeys OnFinishMessageKey = MessengerKeys::ON_RAVEN_BOOSTER_FINISHED;

    void Read(Engine::ConfigReader& reader);

    /// The last use in UTC ticks, loaded once (0 when never used). A stored time after now (the clock was set
    /// back) counts as a use now and is stored so.
    int64_t ExecutionTimeTicks() const;
    /// Caches and stores the time.
    void SetExecutionTimeTicks(int64_t ticks);
    /// now < execution + duration.
    bool IsActive() const;
    /// The owned count is above 0.
    bool IsAvailable() const;
    int64_t DurationTicks() const;
    /// The stored key of the execution time.
    std::string ExecutionKey() const;

    /// The owned counts, stored as long "BOOSTER_COUNT_" + the kind's name (0 when absent; a stored value below 0
    /// reads as 0).
    class BoosterCounter
    {
    public:
        static constexpr const char* BoosterCountPrefix = "BOOSTER_COUNT_";

        static int64_t GetCount(BoosterType type);
        /// Nothing when addend <= 0; else count += addend, stored, OnCountChanged.
        static void Add(BoosterType type, int64_t addend);
        /// Nothing when subtrahend <= 0; else count -= subtrahend (0 at the lowest), stored, OnCountChanged.
        static void Subtract(BoosterType type, int64_t subtrahend);
        static Engine::Event<BoosterType, int64_t>& OnCountChanged();

        /// What the counter keeps: its part of Core::GameState.
        struct State
        {
            Engine::Event<BoosterType, int64_t> onCountChanged;
            /// Read by nothing.
            int64_t _busterCount = 0;
        };

    private:
        static void Store(BoosterType type, int64_t count);
        static State& Own();
    };

private:
    mutable int64_t _cachedExecutionTimeTicks = -1;
};
