// nighthaunt: the game program.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Application.h"
#include "Engine/Log.h"
#include "Scenes/GameScenes.h"

namespace
{
std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop = true; }

const char* kUsage = R"(usage: nighthaunt [options]
  --headless           run without a window on a simulated clock
  --frames N           run N frames, then quit
  --seconds S          run S seconds of simulated time (60 frames a second), then quit
  --data-dir DIR       folder for progress.db, preferences.json, analytics.jsonl, nighthaunt.log
                       (default $XDG_DATA_HOME/nighthaunt or ~/.local/share/nighthaunt)
  --seed N             seed of the random generator
  --help               this text
)";

struct Options
{
    bool headless = false;
    std::optional<long long> frames;
    std::string dataDir;
    unsigned long long seed = 0;
};

bool ParseNumber(std::string_view text, long long& out)
{
    try
    {
        size_t used = 0;
        out = std::stoll(std::string(text), &used);
        return used == text.size();
    }
    catch (...)
    {
        return false;
    }
}

bool ParseSeconds(std::string_view text, double& out)
{
    try
    {
        size_t used = 0;
        out = std::stod(std::string(text), &used);
        return used == text.size() && out >= 0.0;
    }
    catch (...)
    {
        return false;
    }
}

std::filesystem::path DefaultDataDir()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "nighthaunt";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "nighthaunt";
    return std::filesystem::current_path() / "nighthaunt-data";
}

std::filesystem::path FindAssets(const char* argv0)
{
    std::error_code ec;
    auto exe = std::filesystem::weakly_canonical(argv0, ec);
    for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (std::filesystem::exists(dir / "assets" / "sprites.json") || std::filesystem::exists(dir / "assets" / "config"))
            return dir / "assets";
    return std::filesystem::path(NIGHTHAUNT_SOURCE_DIR) / "assets";
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "nighthaunt: %s\n%s", message.c_str(), kUsage);
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i)
    {
        std::string_view arg = argv[i];
        auto value = [&](std::string_view flag) -> std::optional<std::string_view> {
            if (i + 1 >= argc)
                return std::nullopt;
            (void)flag;
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h")
        {
            std::fputs(kUsage, stdout);
            return 0;
        }
        else if (arg == "--headless")
            options.headless = true;
        else if (arg == "--frames")
        {
            auto v = value(arg);
            long long n = 0;
            if (!v || !ParseNumber(*v, n) || n < 0)
                return Fail("--frames needs a whole number of frames");
            options.frames = n;
        }
        else if (arg == "--seconds")
        {
            auto v = value(arg);
            double s = 0;
            if (!v || !ParseSeconds(*v, s))
                return Fail("--seconds needs a non-negative number of seconds");
            options.frames = static_cast<long long>(s * 60.0 + 0.5);
        }
        else if (arg == "--data-dir")
        {
            auto v = value(arg);
            if (!v || v->empty())
                return Fail("--data-dir needs a folder");
            options.dataDir = std::string(*v);
        }
        else if (arg == "--seed")
        {
            auto v = value(arg);
            long long n = 0;
            if (!v || !ParseNumber(*v, n) || n < 0)
                return Fail("--seed needs a non-negative whole number");
            options.seed = static_cast<unsigned long long>(n);
        }
        else
            return Fail("unknown option " + std::string(arg));
    }

    std::filesystem::path dataDir = options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
    {
        std::error_code ec;
        std::filesystem::create_directories(dataDir, ec);
        auto probe = dataDir / ".write-test";
        FILE* f = ec ? nullptr : std::fopen(probe.c_str(), "w");
        if (!f)
        {
            std::fprintf(stderr, "nighthaunt: the data folder %s cannot be used%s%s\n", dataDir.c_str(),
                         ec ? ": " : "", ec ? ec.message().c_str() : "");
            return 3;
        }
        std::fclose(f);
        std::filesystem::remove(probe, ec);
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    Engine::ApplicationConfig config;
    config.headless = options.headless;
    config.dataDir = dataDir;
    config.assetsDir = FindAssets(argv[0]);
    config.seed = options.seed;

    Engine::Application app(config);
    if (!options.headless)
    {
        auto window = Engine::CreateSdlWindowBackend(config.width, config.height, "Nighthaunt");
        if (!window)
        {
            std::fprintf(stderr, "nighthaunt: no display to open a window on (use --headless)\n");
            return 4;
        }
        app.SetRenderBackend(std::move(window));
        app.SetInputSource(Engine::CreateSdlInputSource());
    }
    Scenes::RegisterAll(app);
    app.scenes().LoadScene(0);

    std::optional<int64_t> frames;
    if (options.frames)
        frames = *options.frames;
    return app.Run(frames, [] { return g_stop.load(); });
}
