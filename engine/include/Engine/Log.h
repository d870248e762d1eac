#pragma once
// Engine log: standard error plus nighthaunt.log in the data folder. Thread-safe (the data store's writer logs).
// Every line starts with the real UTC time to the millisecond and, in a headless run, the game's (simulated)
// UTC time: "2026-12-27T00:01:02.345Z game 2026-12-27T00:05:00.000Z [Info] ...". The capture hook gets the
// message alone.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine::Log
{
enum class Level
{
    Info,
    Warning,
    Error,
    Exception,
};

/// Receives every line after it is written; tests install one to read what was logged. Empty clears it.
using CaptureHook = std::function<void(Level, const std::string&)>;

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
/// An exception that escaped game code; `context` names the callback that raised it.
void Exception(const std::exception& error, std::string_view context = {});

/// Opens (appends to) the log file; an empty path closes it.
void SetFile(const std::string& path);
/// The game time (UTC ticks of the simulated clock) that lines carry; 0 leaves it out. The headless loop sets it
/// every frame.
void SetGameTime(int64_t utcTicks);
/// Standard-error echo is on by default.
void SetEcho(bool enabled);
void SetCapture(CaptureHook hook);

const char* LevelName(Level level);
} // namespace Engine::Log
