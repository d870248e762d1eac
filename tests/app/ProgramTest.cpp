// Runs the nighthaunt program itself, as a player or CI would, and looks at what it leaves behind.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Sqlite.h"
#include "TestSupport.h"

namespace
{
/// Runs the program with the arguments (no shell) and returns its exit code, or -1 when it did not exit.
int RunProgram(const std::vector<std::string>& args, std::string program = NIGHTHAUNT_PROGRAM)
{
    std::vector<char*> argv;
    argv.push_back(program.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0)
    {
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ProgramTest, HeadlessRunBootsAndLeavesTheProgressDatabase)
{
    TestSupport::TempDir dir;
    ASSERT_EQ(RunProgram({"--headless", "--seconds", "5", "--data-dir", dir.path().string()}), 0);
    Engine::SqliteDatabase db;
    db.Open(dir / "progress.db");
    std::vector<std::string> tables;
    db.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", {},
             [&](const Engine::SqlRow& row) { tables.emplace_back(row.Text(0)); });
    EXPECT_EQ(tables, (std::vector<std::string>{"HashedDouble", "HashedLong", "HashedString", "PrefLong"}));
    std::vector<std::string> columns;
    db.Query("SELECT name FROM pragma_table_info('PrefLong')", {},
             [&](const Engine::SqlRow& row) { columns.emplace_back(row.Text(0)); });
    EXPECT_EQ(columns, (std::vector<std::string>{"PrefName", "Value"}));
}

TEST(ProgramTest, BadFlagsAndAnUnusableDataFolderFailWithACode)
{
    EXPECT_EQ(RunProgram({"--frames", "lots"}), 2);
    EXPECT_EQ(RunProgram({"--no-such-flag"}), 2);
    EXPECT_EQ(RunProgram({"--headless", "--frames", "1", "--data-dir", "/proc/nighthaunt-cannot-be-here"}), 3);
    EXPECT_EQ(RunProgram({"--help"}), 0);
}
} // namespace

namespace
{
TEST(ProgramTest, AutoplayOfFiveMinutesOnAFreshFolderDestroysAtLeastTwoCities)
{
    TestSupport::TempDir dir;
    ASSERT_EQ(RunProgram({"--headless", "--autoplay", "--seconds", "300", "--data-dir", dir.path().string()}), 0);
    Engine::SqliteDatabase db;
    db.Open(dir / "progress.db");
    int64_t destroyed = -1;
    db.Query("SELECT Value FROM HashedLong WHERE PrefName = 'CityDestroyed'", {},
             [&](const Engine::SqlRow& row) { destroyed = row.Int64(0); });
    EXPECT_GE(destroyed, 2);
    // The way ran over the world map: the first city is completed there.
    int64_t firstCity = -1;
    db.Query("SELECT Value FROM HashedLong WHERE PrefName = 'IsCityNodeOpened_0_0'", {},
             [&](const Engine::SqlRow& row) { firstCity = row.Int64(0); });
    EXPECT_EQ(firstCity, 2);
    // It followed the tutorial: the generator built, the map switched and the first city of the kingdom pressed.
    for (const char* step : {"PLAYER_BASE_BUILD_GENERATOR_PART_1", "PLAYER_BASE_BUILD_GENERATOR_PART_2",
                             "GLOBAL_MAP_PRESS_CHANGE_SCENE_BUTTON", "KINGDOMS_PRESS_FIRST_CITY"})
    {
        int64_t done = -1;
        const Engine::SqlValue key = std::string("tutor_step_") + step;
        db.Query("SELECT Value FROM HashedLong WHERE PrefName = ?", std::span(&key, 1),
                 [&](const Engine::SqlRow& row) { done = row.Int64(0); });
        EXPECT_EQ(done, 1) << step;
    }
}
} // namespace

namespace
{
TEST(ProgramTest, AssetsWithoutTheirConfigurationFolderStopTheGameWithACodeAndSayWhere)
{
    // The program looks for assets/ beside and above itself: a copy beside an assets folder without config/.
    TestSupport::TempDir root;
    std::filesystem::create_directories(root / "bin");
    std::filesystem::create_directories(root / "assets");
    std::filesystem::copy_file(NIGHTHAUNT_PROGRAM, root / "bin" / "nighthaunt");
    std::filesystem::copy_file(std::filesystem::path(NIGHTHAUNT_SOURCE_DIR) / "assets" / "sprites.json",
                               root / "assets" / "sprites.json");
    TestSupport::TempDir data;
    EXPECT_EQ(RunProgram({"--headless", "--seconds", "2", "--data-dir", data.path().string()},
                         (root / "bin" / "nighthaunt").string()),
              7);
    std::ifstream log(data / "nighthaunt.log");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find((root / "assets" / "config").string() + " does not exist"), std::string::npos)
        << text.str();
    // Nothing of a game session started.
    EXPECT_FALSE(std::filesystem::exists(data / "progress.db"));
}
} // namespace
