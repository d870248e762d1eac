#pragma once
// Shared fixtures: a temporary data folder, a headless application on the simulated clock, a log capture.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Log.h"

namespace TestSupport
{
/// A fresh folder under the system temp folder, removed with the object.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

/// Records log lines while alive.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    std::vector<std::string> Lines() const;
    /// Lines of that level containing the text.
    size_t Count(Engine::Log::Level level, const std::string& containing = {}) const;
    bool Contains(const std::string& text) const;

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<Engine::Log::Level, std::string>> _lines;
};

/// The repository's assets folder.
std::filesystem::path AssetsDir();

/// Default config of a headless test application: temp data folder, repository assets, fixed start time
/// (2026-06-01 12:00:00 UTC, local offset 0), seed 1, log echo off.
Engine::ApplicationConfig HeadlessConfig(const std::filesystem::path& dataDir);

/// A headless application with its own temp data folder; destroyed (quit) with the fixture.
class HeadlessAppTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    Engine::Application& app() { return *_app; }
    Engine::SimulatedClock& clock() { return *_app->simulatedClock(); }
    /// Registers a one-off scene built by `builder`, loads it and runs one frame so it is active.
    Engine::Scene& LoadTestScene(Engine::SceneBuilder builder, const std::string& name = "TestScene");

    TempDir _dir;
    std::unique_ptr<Engine::Application> _app;
};
} // namespace TestSupport
