/*
 * Sends named events to the engine's analytics and keeps a bounded log in memory of those given to
 * the parameterised path. Both SendAppmetricsAnalytics overloads build a record with text and
 * typed values and pass it to Keep, which drops the oldest record when the log is full. The log is
 * one static list shared by all callers, so the static methods work without a component. Starting
 * the component runs the session check, and the count of started levels lives in the preferences.
 */
#include "Scripts/Core/AnalyticsHelper.h"

#include <cmath>

#include "Engine/Analytics.h"
#include "Engine/Format.h"
#include "Engine/Preferences.h"
#include "Scripts/Core/SessionUtils.h"

namespace
{
constexpr size_t MaxKeptAppmetrics = 1000;

std::vector<AnalyticsHelper::AppmetricsEvent>& AppmetricsLog()
{
    static std::vector<AnalyticsHelper::AppmetricsEvent> log;
    return log;
}

// The integer is read last without a test, as it is the only alternative left; std::get would
// throw for a fourth type added to Value but not handled here.
std::string ToText(const AnalyticsHelper::Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* number = std::get_if<double>(&value))
        return Engine::Format::ToString(*number, Engine::Culture::Invariant());
    return std::to_string(std::get<int64_t>(value));
}

void Keep(AnalyticsHelper::AppmetricsEvent event)
{
    auto& log = AppmetricsLog();
    // Room is made before the push, so the log never exceeds 1000 records: the 1001st event pushes
    // out the first.
    if (log.size() >= MaxKeptAppmetrics)
        log.erase(log.begin());
    log.push_back(std::move(event));
}
} // namespace

void AnalyticsHelper::OnBegin() { Init(); }

void AnalyticsHelper::Init()
{
    _initialized = true;
    // The comparison is strict: with the default of 1, a pause of exactly 1 minute adds no session
    // and a pause of 2 does.
    if (_minutesBetweenSessions < SessionUtils::GetPauseDurationMinutes())
        SessionUtils::AppendSessionsCount();
}

void AnalyticsHelper::Initialize() { Init(); }

void AnalyticsHelper::SendEvent(AnalyticEvents event, const std::map<std::string, std::string>& properties)
{
    Engine::Analytics::SendEvent(Engine::EnumName(event), properties);
}

void AnalyticsHelper::SendEvent(AnalyticEvents event) { SendEvent(event, {}); }

void AnalyticsHelper::SendAppmetricsAnalytics(AnalyticEvents eventType, const ObjectProperties& properties, bool buffer)
{
    AppmetricsEvent event{eventType, {}, buffer, properties};
    for (const auto& [key, value] : properties)
        event.parameters.emplace(key, ToText(value));
    Keep(std::move(event));
}

void AnalyticsHelper::SendAppmetricsAnalytics(AnalyticEvents eventType,
                                              const std::map<std::string, std::string>& parameters, bool buffer)
{
    // This overload has only text, so each value is stored as the string alternative of Value, and
    // both forms of the record hold the same keys.
    ObjectProperties values;
    for (const auto& [key, text] : parameters)
        values.emplace(key, text);
    Keep({eventType, parameters, buffer, std::move(values)});
}

void AnalyticsHelper::SendSkillUpgradeBought(double price, int32_t level, const std::string& structureName,
                                             int32_t upgradesBought)
{
    // The map type is spelled out because a bare braced list would fit both overloads and not
    // compile. The price is floored first, so 12.9 is reported as 12.
    SendAppmetricsAnalytics(
        AnalyticEvents::upgrade,
        std::map<std::string, std::string>{{"upgrade_category", "player"},
                                           {"upgrade_name", "skill"},
                                           {"upgrade_type", "soft"},
                                           {"value", Engine::Format::ToString(std::floor(price))},
                                           {"upgrade_level", std::to_string(level)},
                                           {"structure_name", structureName},
                                           {"structure_count_global", std::to_string(upgradesBought)}},
        false);
}

// An absent counter reads as 0, so the first level start stores 1.
void AnalyticsHelper::AppendLVLCount() { Engine::Preferences::SetInt(STR_ACTIVATED_LEVEL_COUNTER, GetLVLCount() + 1); }

int32_t AnalyticsHelper::GetLVLCount() { return Engine::Preferences::GetInt(STR_ACTIVATED_LEVEL_COUNTER); }

// Returns the live log, not a copy: a later send changes it and can invalidate iterators into it.
const std::vector<AnalyticsHelper::AppmetricsEvent>& AnalyticsHelper::appmetricsEvents() { return AppmetricsLog(); }

void AnalyticsHelper::ResetForTests() { AppmetricsLog().clear(); }
