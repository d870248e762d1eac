/*
 * Formats each message into one stamped line and sends it to stderr, an optional file and an
 * optional capture hook. The settings sit in one state object behind a mutex, so several threads
 * may log; the game time is a separate atomic. All levels pass through Write.
 */
#include "Engine/Log.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>

#include "Engine/Clock.h"
#include "Engine/DateTime.h"

namespace Engine::Log
{
namespace
{
struct LogState
{
    std::mutex mutex;
    std::ofstream file;
    bool echo = true;
    CaptureHook capture;
};

LogState& State()
{
    static LogState state;
    return state;
}

/// The simulated clock's UTC ticks of a headless run (0: none). The writer thread logs too, hence atomic.
std::atomic<int64_t> g_gameTicks{0};

/// "2026-12-27T00:01:02.345Z".
void AppendStamp(std::string& out, int64_t ticks)
{
    const DateTime t{ticks};
    char text[40];
    // There are 10,000 ticks in a millisecond, so 3,450,000 ticks past the second print as 345.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.Year(), t.Month(), t.Day(), t.Hour(),
                  t.Minute(), t.Second(), static_cast<int>((ticks / 10'000) % 1000));
    out += text;
}

void Write(Level level, std::string_view message)
{
    auto& s = State();
    // Real time on every line; a headless run adds its game time, the time its saves carry.
    static const RealClock realClock;
    std::string line;
    line.reserve(message.size() + 64);
    AppendStamp(line, realClock.UtcNowTicks());
    if (const int64_t game = g_gameTicks.load(std::memory_order_relaxed); game != 0)
    {
        line += " game ";
        AppendStamp(line, game);
    }
    line += " [";
    line += LevelName(level);
    line += "] ";
    line += message;
    CaptureHook hook;
    {
        std::lock_guard lock(s.mutex);
        if (s.echo)
            std::fprintf(stderr, "%s\n", line.c_str());
        if (s.file.is_open())
        {
            s.file << line << '\n';
            // Flushed line by line, so what was logged before a crash of the process is already
            // out of the stream's buffer.
            s.file.flush();
        }
        // Copied under the lock and called after its release. The mutex is not recursive, so a
        // hook that logs or replaces itself would otherwise deadlock. It receives the bare message
        // without the stamp.
        hook = s.capture;
    }
    if (hook)
        hook(level, std::string(message));
}
} // namespace

const char* LevelName(Level level)
{
    switch (level)
    {
    case Level::Info:
        return "Info";
    case Level::Warning:
        return "Warning";
    case Level::Error:
        return "Error";
    case Level::Exception:
        return "Exception";
    }
    return "?";
}

void Info(std::string_view message) { Write(Level::Info, message); }
void Warning(std::string_view message) { Write(Level::Warning, message); }
void Error(std::string_view message) { Write(Level::Error, message); }

void Exception(const std::exception& error, std::string_view context)
{
    std::string text;
    if (!context.empty())
    {
        text += context;
        text += ": ";
    }
    text += error.what();
    Write(Level::Exception, text);
}

void SetFile(const std::string& path)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open())
        s.file.close();
    // An empty path just closes the current file. Append mode keeps earlier lines, and if opening
    // fails Write skips the file.
    if (!path.empty())
        s.file.open(path, std::ios::app);
}

// Relaxed order is enough, since no other data is published through this value.
void SetGameTime(int64_t utcTicks) { g_gameTicks.store(utcTicks, std::memory_order_relaxed); }

void SetEcho(bool enabled)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = enabled;
}

void SetCapture(CaptureHook hook)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.capture = std::move(hook);
}
} // namespace Engine::Log
