#pragma once
// Session counts and times in the data store. The stop time is never recorded by the game (nothing calls
// SetPauseStartTime), so every start counts a session and the session time stays negative.
#include <cstdint>

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}

class SessionUtils
{
public:
    static constexpr const char* SESSIONS = "SessionUtils.SESSIONS";
    static constexpr const char* FIRST_SESSION_DAY = "SessionUtils.FIRST_SESSION_DAY";
    static constexpr const char* SESSION_START = "SessionUtils.SESSION_START";
    static constexpr const char* SESSION_STOP_TIME = "SessionUtils.SESSION_STOP_TIME";
    static constexpr const char* LONGEST_SESSION_DAY_ = "SessionUtils.LONGEST_SESSION_DAY_";
    static constexpr const char* FLY_SESSION = "SessionUtils.FLY_SESSION";
    static constexpr const char* ADS_CLICKED_IN_FIRST_7_DAYS = "SessionUtils.ADS_CLICKED_IN_FIRST_7_DAYS";
    static constexpr const char* ADS_SHOWN_IN_FIRST_7_DAYS = "SessionUtils.ADS_SHOWN_IN_FIRST_7_DAYS";

    static constexpr int64_t TicksPerMinute = 600'000'000;
    static constexpr int64_t TicksPerHour = 36'000'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;

    static void AppendSessionsCount();
    static int64_t GetSessionsCount();
    /// Whole minutes since the recorded stop time.
    static int64_t GetPauseDurationMinutes();
    static void SetPauseStartTime();
    static int64_t GetSessionTimeMinutes();
    static int64_t GetDaysAfterInstallation();
    /// A negative day means today.
    static int64_t GetLongestSession(int64_t daySinceInstalation);
    static void SetLongestSession();
    static void SetFlyLastSession();
    static int64_t GetFlyLastSession();
    static void AppendAdsClicksInSevenDays();
    static int64_t GetAdsClicksInSevenDays();
    /// Also broadcasts ADS_SHOWN_COUNT_CHANGED.
    static void AppendAdsShown();
    static int64_t GetAdsShown();
};
