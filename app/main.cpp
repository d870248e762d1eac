// nighthaunt: the game program.
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/PaintSurface.h"
#include "Engine/Rendering.h"
#include "Scenes/AssetsMissingScene.h"
#include "Scenes/GameScenes.h"
#include "Scripts/Core/Autoplay.h"

namespace
{
// Turns the command line into a run of the game and the run's outcome into an exit code. Options
// are parsed and cross-checked first, then the data folder is probed for writing, and only then is
// the application built with a window, an off-screen surface or no drawing at all. Scenes are
// registered before scene 0 is loaded, and the main loop polls this flag, which the signal handler
// sets, to know when to stop. Failures before the loop return early with their own codes from 2 to
// 5; a failed screenshot or absent assets are judged after it.
std::atomic<bool> g_stop{false};

// Does nothing but set the flag, since little else is allowed inside a signal handler; the loop
// notices it at its next poll and ends through the normal path.
void OnSignal(int) { g_stop = true; }

const char* kUsage = R"(usage: nighthaunt [options]
  --headless           run without a window on a simulated clock
  --autoplay           play for the player: tap the attacked house, take the dialogs' way on
  --frames N           run N frames, then quit
  --seconds S          run S seconds of simulated time (60 frames a second), then quit
  --data-dir DIR       folder for progress.db, preferences.json, analytics.jsonl, nighthaunt.log
                       (default $XDG_DATA_HOME/nighthaunt or ~/.local/share/nighthaunt)
  --seed N             seed of the random generator
  --screenshot FILE    write a PNG of what the window shows (off-screen when headless), then quit
  --at-frame N         the frame the screenshot is taken at (default: the last frame of --frames or
                       --seconds, else frame 60)
  --window WxH         window or surface size in pixels (default 720x1280, scaled to fit the desktop)
  --help               this text
)";

// Declared ahead of its body because ParseSize calls it first.
bool ParseNumber(std::string_view text, long long& out);

// The optional fields tell "not given" from a real value such as 0 frames; for the two strings,
// empty means not given.
struct Options
{
    bool headless = false;
    bool autoplay = false;
    std::optional<long long> frames;
    std::string dataDir;
    unsigned long long seed = 0;
    std::string screenshot;
    std::optional<long long> atFrame;
    std::optional<std::pair<int, int>> window;
};

// Splits at the first x of either case, so "720x1280" gives 720 and 1280. "720x1280x2" fails
// because the second half is not a whole number to its end, and `out` is left untouched on
// failure.
bool ParseSize(std::string_view text, std::pair<int, int>& out)
{
    size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos)
        return false;
    long long w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h))
        return false;
    // The range check comes before the narrowing to int below, so the casts cannot lose digits.
    if (w < 16 || h < 16 || w > 8192 || h > 8192)
        return false;
    out = {static_cast<int>(w), static_cast<int>(h)};
    return true;
}

// Accepts the text only when the number uses it up: "12a" stops after 2 of 3 characters and fails,
// though `out` already holds 12 by then. Signs are accepted, so callers check the range
// themselves.
bool ParseNumber(std::string_view text, long long& out)
{
    try
    {
        size_t used = 0;
        // stoll throws on text without a number and on overflow; the catch turns both into false.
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
        // The comparison also rejects NaN, which is not greater than or equal to anything.
        return used == text.size() && out >= 0.0;
    }
    catch (...)
    {
        return false;
    }
}

std::filesystem::path DefaultDataDir()
{
    // A variable that is set but empty counts as unset, here and for HOME; otherwise the folder
    // would become a relative path.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "nighthaunt";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "nighthaunt";
    return std::filesystem::current_path() / "nighthaunt-data";
}

// Climbs from the program's own folder towards the root and takes the first "assets" folder that
// holds either marker. For /opt/game/bin/nighthaunt it tries /opt/game/bin, /opt/game and /opt,
// but not the root itself.
std::filesystem::path FindAssets(const char* argv0)
{
    std::error_code ec;
    auto exe = std::filesystem::weakly_canonical(argv0, ec);
    for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (std::filesystem::exists(dir / "assets" / "sprites.json") ||
            std::filesystem::exists(dir / "assets" / "config"))
            return dir / "assets";
    // The fallback is returned without checking that it exists; main asks MissingAssetsProblem
    // about whichever folder comes back.
    return std::filesystem::path(NIGHTHAUNT_SOURCE_DIR) / "assets";
}

// Returns the exit code as well as printing, so that callers can write `return Fail(...)`. The
// usage goes to stderr here, while --help prints it to stdout and exits with 0.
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
        // Takes the next argument and moves the loop index past it, so the value is not read again
        // as an option. Nothing is returned when the option is the last argument.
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
        else if (arg == "--autoplay")
            options.autoplay = true;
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
            // Adding 0.5 rounds to the nearest frame: 1.01 s is 60.6 frames and becomes 61. The
            // result shares its field with --frames, so the later of the two options wins.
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
        else if (arg == "--screenshot")
        {
            auto v = value(arg);
            // A leading "--" is refused, so that a forgotten file name does not swallow the
            // following option.
            if (!v || v->empty() || v->starts_with("--"))
                return Fail("--screenshot needs a file name");
            options.screenshot = std::string(*v);
        }
        else if (arg == "--at-frame")
        {
            auto v = value(arg);
            long long n = 0;
            if (!v || !ParseNumber(*v, n) || n < 1)
                return Fail("--at-frame needs a frame number of 1 or more");
            options.atFrame = n;
        }
        else if (arg == "--window")
        {
            auto v = value(arg);
            std::pair<int, int> size;
            if (!v || !ParseSize(*v, size))
                return Fail("--window needs WIDTHxHEIGHT, each from 16 to 8192 pixels (for example 1080x2340)");
            options.window = size;
        }
        else
            return Fail("unknown option " + std::string(arg));
    }

    // Checked after the loop, so the order of the options on the command line does not matter.
    if (options.atFrame && options.screenshot.empty())
        return Fail("--at-frame needs --screenshot");
    if (options.atFrame && options.frames && *options.atFrame > *options.frames)
        return Fail("--at-frame " + std::to_string(*options.atFrame) + " lies beyond the " +
                    std::to_string(*options.frames) + " frames of the run");

    std::filesystem::path dataDir = options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
    {
        std::error_code ec;
        std::filesystem::create_directories(dataDir, ec);
        auto probe = dataDir / ".write-test";
        // Creating a file proves the folder is writable, which an existing folder alone does not.
        // fopen is skipped after a failed create, so errno is read below only when fopen itself
        // failed.
        FILE* f = ec ? nullptr : std::fopen(probe.c_str(), "w");
        if (!f)
        {
            const std::string why = ec ? ec.message() : std::strerror(errno);
            std::fprintf(stderr, "nighthaunt: the data folder %s cannot be used: %s\n", dataDir.c_str(), why.c_str());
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
    if (options.window)
    {
        config.width = options.window->first;
        config.height = options.window->second;
    }

    Engine::Application app(config);
    // Without its assets the game has nothing to play: say so (log and screen) instead of an empty city.
    const std::string assetsProblem = Scenes::MissingAssetsProblem(config.assetsDir);
    if (!assetsProblem.empty())
        Engine::Log::Error("[Assets] " + assetsProblem + " The game cannot be played without it.");
    if (!options.headless)
    {
        // The size counts as fixed only when --window was given; otherwise the configured default
        // is passed as one that may be scaled.
        Engine::WindowOptions window{.width = config.width,
                                     .height = config.height,
                                     .fixedSize = options.window.has_value(),
                                     .title = "Nighthaunt"};
        auto backend = Engine::CreateWindowBackend(window);
        if (!backend)
        {
            std::fprintf(stderr, "nighthaunt: no display to open a window on (use --headless)\n");
            return 4;
        }
        app.SetRenderBackend(std::move(backend));
        app.SetInputSource(Engine::CreateSdlInputSource());
    }
    else if (!options.screenshot.empty())
    {
        // A headless run draws nothing unless a screenshot asks for the off-screen surface.
        auto surface = Engine::CreateOffscreenBackend(config.width, config.height);
        if (!surface)
        {
            std::fprintf(stderr, "nighthaunt: the off-screen surface for --screenshot could not be made\n");
            return 5;
        }
        app.SetRenderBackend(std::move(surface));
        // Only the captured frame is painted; the frames before it run as in any headless run.
        Engine::Screenshots::SetPaintOnlyCapturedFrames(true);
    }

    // The screenshot frame; the run ends after it unless --frames or --seconds runs longer.
    std::optional<bool> screenshotOk;
    if (!options.screenshot.empty())
    {
        // An explicit --at-frame wins, then the last frame of the run, then 60.
        long long at = options.atFrame ? *options.atFrame : (options.frames ? std::max(1LL, *options.frames) : 60);
        // With no run length given, the capture frame becomes the last one: --at-frame 90 alone
        // runs 90 frames.
        if (!options.frames)
            options.frames = at;
        // The result stays empty if the callback is not called, and the check after the run counts
        // that as a failure too.
        Engine::Screenshots::Request(options.screenshot, at, [&](bool ok) { screenshotOk = ok; });
    }
    if (!assetsProblem.empty())
    {
        Scenes::RegisterAssetsMissing(app, assetsProblem);
        // One frame is enough for a headless run to reach the notice and end by itself.
        if (options.headless && !options.frames)
            options.frames = 1;
    }
    else
    {
        Scenes::RegisterAll(app);
        if (options.autoplay)
        {
            auto& player = app.scenes().persistentScene().CreateObject("Autoplay");
            player.AddComponent<Core::Autoplay>();
        }
    }
    // Both branches above have registered their scenes by now, so index 0 is either the game's
    // first scene or the notice.
    app.scenes().LoadScene(0);

    std::optional<int64_t> frames;
    if (options.frames)
        frames = *options.frames;
    int code = app.Run(frames, [] { return g_stop.load(); });
    // Tested before the assets, so a run that lacks both reports the screenshot; a non-zero code
    // from the loop is kept in preference to 6.
    if (!options.screenshot.empty() && !screenshotOk.value_or(false))
    {
        std::fprintf(stderr, "nighthaunt: the screenshot %s was not written\n", options.screenshot.c_str());
        return code != 0 ? code : 6;
    }
    if (!assetsProblem.empty())
    {
        std::fprintf(stderr, "nighthaunt: %s The game cannot be played without it.\n", assetsProblem.c_str());
        return 7;
    }
    return code;
}
