/*
 * Gives tests a private data folder, a repeatable headless application and a record of log lines.
 * The fixture's folder exists before SetUp builds the application on it, and TearDown destroys the
 * application while that folder is still there. Log lines arrive through a callback and are read
 * under the same mutex.
 */
#include "TestSupport.h"

#include <atomic>
#include <random>

#include "Engine/DateTime.h"

namespace TestSupport
{
TempDir::TempDir()
{
    static std::atomic<int> counter{0};
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;)
    {
        auto candidate = base / ("nighthaunt-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
        // True only when the folder was newly created, so a name already taken leads to another
        // try with a new number; a real failure throws and ends the loop.
        if (std::filesystem::create_directories(candidate))
        {
            _path = candidate;
            break;
        }
    }
}

TempDir::~TempDir()
{
    // With an error code the removal reports failure without throwing, which would end the program
    // in a destructor.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

LogCapture::LogCapture()
{
    Engine::Log::SetCapture([this](Engine::Log::Level level, const std::string& line) {
        std::lock_guard lock(_mutex);
        _lines.emplace_back(level, line);
    });
}

LogCapture::~LogCapture() { Engine::Log::SetCapture({}); }

std::vector<std::string> LogCapture::Lines() const
{
    std::lock_guard lock(_mutex);
    std::vector<std::string> out;
    for (auto& [level, line] : _lines)
        out.push_back(line);
    return out;
}

size_t LogCapture::Count(Engine::Log::Level level, const std::string& containing) const
{
    std::lock_guard lock(_mutex);
    size_t n = 0;
    // An empty `containing` is found at position 0 of any line, so the default counts every line
    // of the level.
    for (auto& [l, line] : _lines)
        if (l == level && line.find(containing) != std::string::npos)
            ++n;
    return n;
}

bool LogCapture::Contains(const std::string& text) const
{
    std::lock_guard lock(_mutex);
    for (auto& [l, line] : _lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

std::filesystem::path AssetsDir() { return std::filesystem::path(NIGHTHAUNT_SOURCE_DIR) / "assets"; }

Engine::ApplicationConfig HeadlessConfig(const std::filesystem::path& dataDir)
{
    Engine::ApplicationConfig config;
    config.headless = true;
    config.dataDir = dataDir;
    config.assetsDir = AssetsDir();
    config.seed = 1;
    config.startUtcTicks = Engine::DateTime::FromParts(2026, 6, 1, 12, 0, 0).Ticks;
    config.echoLog = false;
    return config;
}

void HeadlessAppTest::SetUp()
{
    _app = std::make_unique<Engine::Application>(HeadlessConfig(_dir.path()));
    if (auto* sim = _app->simulatedClock())
        sim->SetLocalOffsetSeconds(0);
}

void HeadlessAppTest::TearDown() { _app.reset(); }

Engine::Scene& HeadlessAppTest::LoadTestScene(Engine::SceneBuilder builder, const std::string& name)
{
    _app->scenes().Register(name, 1000, std::move(builder));
    _app->scenes().LoadScene(name);
    // The active scene is read only after this frame.
    _app->RunFrame();
    return *_app->scenes().activeScene();
}
} // namespace TestSupport
