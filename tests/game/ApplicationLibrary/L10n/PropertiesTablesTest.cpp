// The properties-file parser and the text tables loaded from a locale folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "ApplicationLibrary/L10n/PropertiesUtils.h"
#include "ApplicationLibrary/L10n/TextHelper.h"
#include "MemoryDataService.h"
#include "TestGameState.h"
#include "TestSupport.h"

using CodeBase::ApplicationLibrary::L10n::PropertiesUtils;
using CodeBase::ApplicationLibrary::L10n::TextHelper;
using Table = std::map<std::string, std::string>;

namespace
{
// One parse case: `text` is fed to the parser and `expected` is the whole table afterwards, for
// failing cases too. `name` becomes the test's suffix, so it has to be unique and may hold only
// letters and digits.
struct ParseCase
{
    const char* name;
    const char* text;
    Table expected;
    /// Non-empty: the error must hold this (and the table keeps `expected`).
    const char* error = "";
};

class PropertiesParseTest : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(PropertiesParseTest, ReadsKeysAndValuesByTheFormatsRules)
{
    const ParseCase& c = GetParam();
    Table table;
    std::istringstream stream(c.text);
    // Without an expected error the call stands outside any try block, so an exception from the
    // parser fails the test by itself.
    if (std::string(c.error).empty())
        PropertiesUtils::Load(table, stream, "test.properties");
    else
    {
        try
        {
            PropertiesUtils::Load(table, stream, "test.properties");
            // This records a failure without leaving the test, so the table is still compared
            // below.
            ADD_FAILURE() << "expected: " << c.error;
        }
        catch (const std::invalid_argument& error)
        {
            // Only a part of the message is matched, which leaves the parser free to add more text
            // around it.
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
    // For failing cases this shows that entries read before the bad line stay in the table and
    // that the bad line adds nothing.
    EXPECT_EQ(table, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PropertiesParseTest,
    ::testing::Values(
        ParseCase{"Comments", "# a comment\n! another\n   # indented\nkey=value\n", {{"key", "value"}}},
        ParseCase{"Separators",
                  "a=1\nb:2\nc 3\nd = 4\ne\t:\t5\nf\ng  =  spaced value  \n\n",
                  {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}, {"f", ""}, {"g", "spaced value  "}}},
        ParseCase{"Escapes", "k\\ ey\\:x=v\\tx\\n\\=\\\\ \\b\\f\\r\\q", {{"k ey:x", "v\tx\n=\\ \b\f\rq"}}},
        ParseCase{"UnicodeEscapes", "k=\\u0041\\u00e9\\u20AC", {{"k", "A\xC3\xA9\xE2\x82\xAC"}}},
        ParseCase{"SurrogatePairsJoinLoneOnesReplaced",
                  "pair=\\uD83D\\uDE00\nlone=\\uD83Dx\nlow=\\uDE00",
                  {{"pair", "\xF0\x9F\x98\x80"}, {"lone", "\xEF\xBF\xBDx"}, {"low", "\xEF\xBF\xBD"}}},
        ParseCase{"LineJoins", "k=a\\\n    b\\\r\n  c\nnext=1\r\n", {{"k", "abc"}, {"next", "1"}}},
        ParseCase{"IllegalUnicodeCharacter",
                  "a=1\n\nk=\\u00G1\n",
                  {{"a", "1"}},
                  "test.properties:3: Invalid Unicode sequence: illegal character"},
        ParseCase{"UnicodeCutOff",
                  "a=1\nk=\\u00",
                  {{"a", "1"}},
                  "test.properties:2: Invalid Unicode sequence: expected format \\uxxxx"},
        ParseCase{"DuplicateKey",
                  "a=1\nb=2\na=3\n",
                  {{"a", "1"}, {"b", "2"}},
                  "test.properties:3: An item with the same key"}),
    [](const ::testing::TestParamInfo<ParseCase>& p) { return std::string(p.param.name); });

class TextHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(_dir / "Languages/en");
        std::filesystem::create_directories(_dir / "Languages/fr");
        Write("Languages/en/a.properties", "title=Night\n");
        Write("Languages/en/b.properties", "button.ok=OK\n");
        // The second line cuts its escape short, so loading "fr" fails after `title` has been
        // read.
        Write("Languages/fr/a.properties", "title=Nuit\nbroken=\\u12\n");
        TextHelper::SetRoot(_dir.path());
        TextHelper helper;
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next call reads it. An existing file is overwritten, and the folder must exist already,
    // as a stream does not create it.
    void Write(const std::string& file, const std::string& text) { std::ofstream(_dir / file) << text; }
    TestSupport::TempDir _dir;
    GameTests::MemoryDataService store;
    // Declared after `store`, which it is built from: members are destroyed in reverse order, so
    // the store outlives the state.
    GameTests::TestGameState state{store};
};

TEST_F(TextHelperTest, LoadsEveryFileOfTheLocaleAndFallsBackToTheKey)
{
    TextHelper::SetLocale("en");
    EXPECT_EQ(TextHelper::GetText("title"), "Night");
    // The list form answers key by key in the same order, and a missing key stands in for its own
    // text.
    EXPECT_EQ(TextHelper::GetText(std::vector<std::string>{"button.ok", "missing"}),
              (std::vector<std::string>{"OK", "missing"}));

    // The file changes on disk so that a second load would show: a reread table would give
    // "Changed".
    Write("Languages/en/a.properties", "title=Changed\n");
    TextHelper::SetLocale("en");
    EXPECT_EQ(TextHelper::GetText("title"), "Night") << "the same locale is not loaded again";

    // The table is the session's: a new game state starts without it.
    state.Restart();
    EXPECT_EQ(TextHelper::GetText("title"), "title");
    EXPECT_FALSE(TextHelper::state()._currentLocaleKey.has_value());
}

TEST_F(TextHelperTest, RefusesUnsafeLocaleKeysAndKeepsWhatABrokenFileGaveBeforeItsError)
{
    TextHelper::SetLocale("en");
    // The keys try a parent folder, a nested path, an empty string and a space. "en" is loaded
    // first, so a refused key that cleared or replaced the table would show in the text below.
    for (const char* key : {"../en", "en/../../etc", "", "e n"})
    {
        EXPECT_THROW(TextHelper::SetLocale(key), std::invalid_argument) << key;
        EXPECT_EQ(TextHelper::GetText("title"), "Night") << "the table is left as it is";
    }
    try
    {
        TextHelper::SetLocale("fr");
        FAIL() << "a broken file must fail";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_NE(std::string(error.what()).find("a.properties:2"), std::string::npos) << error.what();
    }
    // The failed load had already replaced the "en" table, so the text is neither "Night" nor the
    // bare key. No locale counts as current afterwards, although "en" did before.
    EXPECT_EQ(TextHelper::GetText("title"), "Nuit");
    EXPECT_FALSE(TextHelper::state()._currentLocaleKey.has_value());
}
} // namespace
