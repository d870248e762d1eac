#include "Scripts/Core/SessionUtils.h"

#include <string>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Scripts/Core/Context.h"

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

IDataService* SessionUtils::Data() { return _data ? _data : Core::Context::DataHelper(); }
void SessionUtils::SetDataService(IDataService* data) { _data = data; }
void SessionUtils::ResetForTests() { _data = nullptr; }

void SessionUtils::AppendSessionsCount()
{
    IDataService* data = Data();
    if (GetSessionsCount() != 0)
    {
        if (GetLongestSession(-1) < GetSessionTimeMinutes())
            SetLongestSession();
    }
    else
    {
        // The start of the local day of the first session, on the UTC scale.
        const int64_t local = Engine::Clock::LocalNowTicks();
        const int64_t localHour = (local / TicksPerHour) % 24;
        const int64_t localMinute = (local / TicksPerMinute) % 60;
        SetLongIn(data, FIRST_SESSION_DAY,
                  Engine::Clock::UtcNowTicks() - localHour * TicksPerHour - localMinute * TicksPerMinute);
    }
    if (data)
        data->AppendLong(SESSIONS, 1);
    else
        NoStore(SESSIONS);
    SetLongIn(data, SESSION_START, Engine::Clock::UtcNowTicks());
    Messenger::Broadcast(MessengerKeys::SESSIONS_COUNT_CHANGED);
}

int64_t SessionUtils::GetSessionsCount() { return Long(Data(), SESSIONS); }

int64_t SessionUtils::GetPauseDurationMinutes()
{
    return (Engine::Clock::UtcNowTicks() - Long(Data(), SESSION_STOP_TIME)) / TicksPerMinute;
}

void SessionUtils::SetPauseStartTime() { SetLongIn(Data(), SESSION_STOP_TIME, Engine::Clock::UtcNowTicks()); }

int64_t SessionUtils::GetSessionTimeMinutes()
{
    IDataService* data = Data();
    return (Long(data, SESSION_STOP_TIME) - Long(data, SESSION_START)) / TicksPerMinute;
}

int64_t SessionUtils::GetDaysAfterInstallation()
{
    return (Engine::Clock::UtcNowTicks() - Long(Data(), FIRST_SESSION_DAY)) / TicksPerDay;
}

int64_t SessionUtils::GetLongestSession(int64_t daySinceInstalation)
{
    const int64_t day = daySinceInstalation < 0 ? GetDaysAfterInstallation() : daySinceInstalation;
    return Long(Data(), LONGEST_SESSION_DAY_ + std::to_string(day));
}

void SessionUtils::SetLongestSession()
{
    SetLongIn(Data(), LONGEST_SESSION_DAY_ + std::to_string(GetDaysAfterInstallation()), GetSessionTimeMinutes());
}

void SessionUtils::SetFlyLastSession() { SetLongIn(Data(), FLY_SESSION, GetSessionsCount()); }
int64_t SessionUtils::GetFlyLastSession() { return Long(Data(), FLY_SESSION); }

void SessionUtils::AppendAdsClicksInSevenDays()
{
    if (IDataService* data = Data())
        data->AppendLong(ADS_CLICKED_IN_FIRST_7_DAYS, 1);
}
int64_t SessionUtils::GetAdsClicksInSevenDays() { return Long(Data(), ADS_CLICKED_IN_FIRST_7_DAYS); }

void SessionUtils::AppendAdsShown()
{
    if (IDataService* data = Data())
        data->AppendLong(ADS_SHOWN_IN_FIRST_7_DAYS, 1);
    Messenger::Broadcast(MessengerKeys::ADS_SHOWN_COUNT_CHANGED);
}
int64_t SessionUtils::GetAdsShown() { return Long(Data(), ADS_SHOWN_IN_FIRST_7_DAYS); }
