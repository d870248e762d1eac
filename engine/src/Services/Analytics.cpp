/*
 * Records analytics events in memory and, when the application has a data folder, appends each one
 * to a file as a line of JSON. SendEvent does both steps; Sent exposes the memory copy and Reset
 * empties it.
 */
#include "Engine/Analytics.h"

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Engine/Application.h"
#include "Engine/Clock.h"
#include "Engine/DateTime.h"
#include "Engine/Log.h"

namespace Engine::Analytics
{
namespace
{
// Bounds the memory list only: event 1001 pushes out the oldest, while its line stays in the file.
constexpr size_t MaxKept = 1000;

struct AnalyticsState
{
    std::vector<SentEvent> sent;
    bool warned = false;
};
AnalyticsState& State()
{
    static AnalyticsState state;
    return state;
}

std::string IsoTime(int64_t ticks)
{
    DateTime t{ticks};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.Year(), t.Month(), t.Day(), t.Hour(),
                  t.Minute(), t.Second());
    return text;
}
} // namespace

std::filesystem::path FilePath()
{
    if (!Application::Exists() || Application::Current().dataDir().empty())
        return {};
    return Application::Current().dataDir() / "analytics.jsonl";
}

void SendEvent(std::string_view name, const Properties& properties)
{
    auto& state = State();
    // Without an application the clock is not read and the event carries time 0.
    int64_t now = Application::Exists() ? Clock::UtcNowTicks() : 0;
    state.sent.push_back({std::string(name), properties, now});
    if (state.sent.size() > MaxKept)
        state.sent.erase(state.sent.begin());

    std::filesystem::path file = FilePath();
    if (file.empty())
        return;
    nlohmann::json line = {{"event", std::string(name)}, {"properties", properties}, {"time", IsoTime(now)}};
    // Invalid UTF-8 in a property is replaced rather than refused: an event is never lost over a text.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Opened anew in append mode for each event, so earlier lines are kept and a failed write does
    // not stop the next attempt.
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << text << '\n';
    out.flush();
    // One warning until Reset, or an unwritable folder would log on every event.
    if (!out && !state.warned)
    {
        state.warned = true;
        Log::Warning("[Analytics] Cannot write " + file.string() + "; events are kept in memory only");
    }
}

const std::vector<SentEvent>& Sent() { return State().sent; }

void Reset() { State() = AnalyticsState{}; }
} // namespace Engine::Analytics
