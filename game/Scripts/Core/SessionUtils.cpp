/*
 * Keeps session counters and time stamps in the game state's data store, with times as UTC ticks,
 * ten million to the second. AppendSessionsCount opens a session and depends on its order: it
 * reads the old count and the old start time before it writes the new ones. The day number from
 * GetDaysAfterInstallation selects the key under which a day's longest session is kept.
 */
#include "Scripts/Core/SessionUtils.h"

#include <string>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using CodeBase::ApplicationLibrary::Data::IDataService;

namespace
{
int64_t Long(IDataService* data, const std::string& key) { return data ? data->GetLong(key) : 0; }
void NoStore(const std::string& key) { Engine::Log::Error("[SessionUtils] no data store: " + key + " is not saved"); }
void SetLongIn(IDataService* data, const std::string& key, int64_t value)
{
    if (data)
        data->SetLong(key, value);
    else
        NoStore(key);
}
} // namespace

void SessionUtils::AppendSessionsCount()
{
    IDataService* data = &Core::State().data;
    // A count of zero marks the first session, so this test must come before the increment below.
    if (GetSessionsCount() != 0)
    {
        // -1 selects today's record, which is replaced only by a longer session. SESSION_START
        // still holds the previous session's start here.
        if (GetLongestSession(-1) < GetSessionTimeMinutes())
            SetLongestSession();
    }
    else
    {
        // The start of the local day of the first session, on the UTC scale.
        const int64_t local = Engine::Clock::LocalNowTicks();
        const int64_t localHour = (local / TicksPerHour) % 24;
        const int64_t localMinute = (local / TicksPerMinute) % 60;
        // At 15:20 local and 12:20 UTC, taking off 15 h 20 min gives 21:00 UTC of the day before,
        // which is local midnight. Seconds are not taken off.
        SetLongIn(data, FIRST_SESSION_DAY,
                  Engine::Clock::UtcNowTicks() - localHour * TicksPerHour - localMinute * TicksPerMinute);
    }
    if (data)
        data->AppendLong(SESSIONS, 1);
    else
        NoStore(SESSIONS);
    SetLongIn(data, SESSION_START, Engine::Clock::UtcNowTicks());
    // Sent after the writes, so listeners read the new count and start time.
    Messenger::Broadcast(MessengerKeys::SESSIONS_COUNT_CHANGED);
}

int64_t SessionUtils::GetSessionsCount() { return Long(&Core::State().data, SESSIONS); }

int64_t SessionUtils::GetPauseDurationMinutes()
{
    // Integer division drops the part minute: 90 seconds give 1.
    return (Engine::Clock::UtcNowTicks() - Long(&Core::State().data, SESSION_STOP_TIME)) / TicksPerMinute;
}

void SessionUtils::SetPauseStartTime()
{
    SetLongIn(&Core::State().data, SESSION_STOP_TIME, Engine::Clock::UtcNowTicks());
}

int64_t SessionUtils::GetSessionTimeMinutes()
{
    IDataService* data = &Core::State().data;
    return (Long(data, SESSION_STOP_TIME) - Long(data, SESSION_START)) / TicksPerMinute;
}

int64_t SessionUtils::GetDaysAfterInstallation()
{
    // The first day is 0; 36 hours after the stored day start the result is 1.
    return (Engine::Clock::UtcNowTicks() - Long(&Core::State().data, FIRST_SESSION_DAY)) / TicksPerDay;
}

int64_t SessionUtils::GetLongestSession(int64_t daySinceInstalation)
{
    const int64_t day = daySinceInstalation < 0 ? GetDaysAfterInstallation() : daySinceInstalation;
    // Each day has its own key, the prefix followed by the day number, so day 3 ends in "DAY_3".
    return Long(&Core::State().data, LONGEST_SESSION_DAY_ + std::to_string(day));
}

void SessionUtils::SetLongestSession()
{
    // Overwrites today's record without comparing; AppendSessionsCount makes the comparison first.
    SetLongIn(&Core::State().data, LONGEST_SESSION_DAY_ + std::to_string(GetDaysAfterInstallation()),
              GetSessionTimeMinutes());
}

// Stores the current session number, not a time.
void SessionUtils::SetFlyLastSession() { SetLongIn(&Core::State().data, FLY_SESSION, GetSessionsCount()); }
int64_t SessionUtils::GetFlyLastSession() { return Long(&Core::State().data, FLY_SESSION); }

void SessionUtils::AppendAdsClicksInSevenDays()
{
    if (IDataService* data = &Core::State().data)
        data->AppendLong(ADS_CLICKED_IN_FIRST_7_DAYS, 1);
}
int64_t SessionUtils::GetAdsClicksInSevenDays() { return Long(&Core::State().data, ADS_CLICKED_IN_FIRST_7_DAYS); }

void SessionUtils::AppendAdsShown()
{
    if (IDataService* data = &Core::State().data)
        data->AppendLong(ADS_SHOWN_IN_FIRST_7_DAYS, 1);
    Messenger::Broadcast(MessengerKeys::ADS_SHOWN_COUNT_CHANGED);
}
int64_t SessionUtils::GetAdsShown() { return Long(&Core::State().data, ADS_SHOWN_IN_FIRST_7_DAYS); }
