#include "Engine/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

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

void Write(Level level, std::string_view message)
{
    auto& s = State();
    std::string line;
    line.reserve(message.size() + 12);
    line += '[';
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
            s.file.flush();
        }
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
    if (!path.empty())
        s.file.open(path, std::ios::app);
}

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
