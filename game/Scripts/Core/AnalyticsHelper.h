#pragma once
// The game's analytics front, held by the game context. Named events with string properties go to the
// attribution SDK (Engine::Analytics); the parameterised path (SendAppmetricsAnalytics) has an empty sink: it
// sends nothing and only keeps what it was handed, for inspection. Starting the component counts a session.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Behaviour.h"
#include "Scripts/Core/AnalyticEvents.h"

class AnalyticsHelper : public Engine::Behaviour
{
public:
    static constexpr const char* STR_ACTIVATED_LEVEL_COUNTER = "STR_ACTIVATED_LEVEL_COUNTER";

    /// A property value of the parameterised path (text, floating or integer).
    using Value = std::variant<std::string, double, int64_t>;
    using ObjectProperties = std::map<std::string, Value>;

    struct AppmetricsEvent
    {
        AnalyticEvents eventType;
        /// The values as text (doubles and integers in their default invariant text).
        std::map<std::string, std::string> parameters;
        bool buffer;
        ObjectProperties values;
    };

    void Init();
    /// The same as Init (nothing calls it).
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    /// Sends the event by its member's name with the properties unchanged.
    static void SendEvent(AnalyticEvents event, const std::map<std::string, std::string>& properties);
    static void SendEvent(AnalyticEvents event);

    /// The parameterised path: sends nothing (the handed events are kept, see appmetricsEvents).
    static void SendAppmetricsAnalytics(AnalyticEvents eventType, const ObjectProperties& properties, bool buffer);
    static void SendAppmetricsAnalytics(AnalyticEvents eventType, const std::map<std::string, std::string>& parameters,
                                        bool buffer);
    /// The technical `upgrade` event of a level bought for money on the player's skills page (a skill or the
    /// taps): the price paid (its floor), the new level, what was raised and the count of upgrades bought.
    static void SendSkillUpgradeBought(double price, int32_t level, const std::string& structureName,
                                       int32_t upgradesBought);

    /// Preference int "STR_ACTIVATED_LEVEL_COUNTER" + 1, at every level start.
    static void AppendLVLCount();
    /// Started levels; 0 when absent.
    static int32_t GetLVLCount();

    int32_t minutesBetweenSessions() const { return _minutesBetweenSessions; }
    void SetMinutesBetweenSessions(int32_t value) { _minutesBetweenSessions = value; }

    /// What the parameterised path was handed since the last reset (the last 1000), oldest first.
    static const std::vector<AppmetricsEvent>& appmetricsEvents();
    static void ResetForTests();

protected:
    void OnBegin() override;

private:
    int32_t _minutesBetweenSessions = 1;
    bool _actualAnalyticsUserChoice = false;
    bool _initialized = false;
};
