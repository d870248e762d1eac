/*
 * Stores preferences in a JSON file in a temporary directory and checks what a later start reads
 * back. Preferences is used through static functions, so each test opens it on its own file in
 * SetUp and closes it in TearDown. Reopen stands for a restart: values set before it must come
 * back from the file. Besides plain round trips the tests cover deletion, damaged files and values
 * that JSON cannot hold directly.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Preferences.h"
#include "TestSupport.h"

using Engine::Preferences;

namespace
{
class PreferencesTest : public ::testing::Test
{
protected:
    void SetUp() override { Preferences::Open(Path().string()); }
    void TearDown() override { Preferences::Close(); }
    std::filesystem::path Path() const { return dir / "preferences.json"; }
    /// What a later run of the program reads.
    void Reopen() { Preferences::Open(Path().string()); }
    int FilesStartingWith(const std::string& prefix) const
    {
        int n = 0;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        for (auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
                ++n;
        return n;
    }

    // Destroyed after TearDown has run, so the directory outlives the open preferences.
    TestSupport::TempDir dir;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossARestart)
{
    Preferences::SetInt("first_session", 3);
    Preferences::SetFloat("volume", 0.1f);
    // Quotes need escaping in JSON and the last character takes two bytes in UTF-8; both must come
    // back unchanged.
    Preferences::SetString("language", "de \"quoted\" \xC3\xA9");
    Preferences::SetInt("overwritten", 1);
    // Replaces the type along with the value, so the key can no longer be read as an int below.
    Preferences::SetString("overwritten", "now text");
    Reopen();
    EXPECT_EQ(Preferences::GetInt("first_session"), 3);
    // Exact comparison on purpose: 0.1f must survive the trip through text without losing a bit.
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("language"), "de \"quoted\" \xC3\xA9");
    EXPECT_EQ(Preferences::GetString("overwritten"), "now text");
    // A key read as another type, or a missing one, gives the caller's default.
    EXPECT_EQ(Preferences::GetInt("overwritten", -1), -1);
    // An int is not converted to a float on reading; the default wins.
    EXPECT_EQ(Preferences::GetFloat("first_session", 2.5f), 2.5f);
    EXPECT_EQ(Preferences::GetString("missing", "x"), "x");
    EXPECT_TRUE(Preferences::HasKey("volume"));
    EXPECT_FALSE(Preferences::HasKey("missing"));
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllReachTheFile)
{
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::DeleteKey("a");
    Reopen();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_TRUE(Preferences::HasKey("b"));
    Preferences::DeleteAll();
    Reopen();
    EXPECT_FALSE(Preferences::HasKey("b"));
    // Deleting everything leaves the store usable, and later values still reach the file.
    Preferences::SetInt("c", 3);
    Reopen();
    EXPECT_EQ(Preferences::GetInt("c"), 3);
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheGameStartsWithDefaults)
{
    // SetUp has opened the file, so it is closed before the loop replaces the directory under it.
    Preferences::Close();
    struct Damage
    {
        const char* text;
        const char* why; // in the error line
    };
    // The first four are cut-off JSON, a wrong root type, no JSON at all and a value of the wrong
    // type. Among the numbers, 2147483648 and -2147483649 lie one past either end of a 32-bit int,
    // 1.5 has a fraction, and 1e39 exceeds the largest float of about 3.4e38.
    const Damage cases[] = {
        {"{\"a\": {\"int\": 1", "preferences.json"},
        {"[1, 2]", "preferences.json"},
        {"\x01\x02 not json", "preferences.json"},
        {"{\"a\": {\"int\": \"one\"}}", "\"a\""},
        // Numbers a 32-bit int or a float cannot hold are damage too, never a silent wrap.
        {"{\"a\": {\"int\": 1e15}}", "\"a\" is out of range"},
        {"{\"a\": {\"int\": 2147483648}}", "\"a\" is out of range"},
        {"{\"a\": {\"int\": -2147483649}}", "\"a\" is out of range"},
        {"{\"a\": {\"int\": 1.5}}", "\"a\" is out of range"},
        {"{\"a\": {\"float\": 1e39}}", "out of range"},
    };
    for (const Damage& damage : cases)
    {
        const char* damaged = damage.text;
        SCOPED_TRACE(damaged);
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        {
            // The stream is a temporary, destroyed at the end of the statement, so the text is on
            // disk before Reopen reads it.
            std::ofstream(Path()) << damaged;
        }
        // Created anew for each case, so the counts of 1 below cover this file alone.
        TestSupport::LogCapture log;
        Reopen();
        EXPECT_FALSE(Preferences::HasKey("a"));
        EXPECT_EQ(log.Count(Engine::Log::Level::Error, "preferences.json"), 1u);
        EXPECT_EQ(log.Count(Engine::Log::Level::Error, damage.why), 1u);
        // The damaged file has been renamed and not copied, so new values cannot overwrite its
        // content.
        EXPECT_FALSE(std::filesystem::exists(Path()));
        ASSERT_EQ(FilesStartingWith("preferences.json.damaged-"), 1);
        // Named with the date and time, as a damaged database is.
        for (auto& entry : std::filesystem::directory_iterator(dir.path()))
        {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "preferences.json.tmp" ||
                        std::regex_match(name, std::regex(R"(preferences\.json\.damaged-\d{8}-\d{6})")))
                << name;
        }
        Preferences::SetInt("fresh", 1);
        Reopen();
        EXPECT_EQ(Preferences::GetInt("fresh"), 1);
        // Still one: the file written after the damage is read without being set aside itself.
        EXPECT_EQ(FilesStartingWith("preferences.json.damaged-"), 1);
    }
}

TEST_F(PreferencesTest, UnusualValuesNeverDamageTheFile)
{
    Preferences::SetInt("kept", 7);
    // JSON has no number for NaN or infinity, so writing them as plain numbers would make the
    // whole file unreadable and lose "kept" as well.
    Preferences::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Preferences::SetFloat("inf", -std::numeric_limits<float>::infinity());
    // These two bytes are not valid UTF-8. Storing them must not throw, but below only the key is
    // checked, not the text that comes back.
    EXPECT_NO_THROW(Preferences::SetString("bytes", std::string("\xff\xfe", 2)));
    TestSupport::LogCapture log;
    Reopen();
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0u);
    EXPECT_EQ(Preferences::GetInt("kept"), 7);
    // NaN is unequal even to itself, so comparing values could not succeed.
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
    EXPECT_EQ(Preferences::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(Preferences::HasKey("bytes"));
}
} // namespace
