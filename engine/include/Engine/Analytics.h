#pragma once
// The attribution analytics stand-in: events by name with string properties, appended as one JSON object per
// line to analytics.jsonl in the data folder:
//   {"event":"screen_map_shown","properties":{},"time":"2026-06-01T12:00:00Z"}
// Writing never throws; a file that cannot be written is logged once and the events are kept in memory only.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Analytics
{
using Properties = std::map<std::string, std::string>;

struct SentEvent
{
    std::string name;
    Properties properties;
    /// UTC ticks of the clock in force when it was sent.
    int64_t utcTicks = 0;
};

void SendEvent(std::string_view name, const Properties& properties = {});
/// <data folder>/analytics.jsonl; empty without a data folder.
std::filesystem::path FilePath();
/// The events sent since the application started, oldest first (the last 1000).
const std::vector<SentEvent>& Sent();
void Reset();
} // namespace Engine::Analytics
