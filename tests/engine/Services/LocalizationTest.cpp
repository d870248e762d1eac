/*
 * Writes small language tables into a temporary folder, loads them through Localization and checks
 * switching, fallback, error reports and the handling of broken files. Localization keeps its
 * state statically, so the fixture resets it before and after a test, and tables have to be on
 * disk before Load runs. Two further groups work without the fixture: one loads the shipped
 * tables, the other checks the reordering of right-to-left text.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Localization.h"
#include "TestSupport.h"

using namespace Engine;
using TestSupport::TempDir;

namespace
{
// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// a following Load reads it. Binary mode keeps line endings as written.
void Write(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class LocalizationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clears what an earlier test may have loaded, since the state is shared by the whole
        // process.
        Localization::Reset();
        Write(_dir / "languages.json", R"({"default": "en", "languages": ["en", "de", "he"]})");
        Write(_dir / "en.json", R"({"language": {"name": "English", "code": "en"},
            "terms": {"UI_OK": "OK", "UI_LEVEL": "Level {0}", "ONLY_EN": "English only"}})");
        // German lacks ONLY_EN on purpose; the fallback test depends on that gap.
        Write(_dir / "de.json", R"({"language": {"name": "Deutsch", "code": "de"},
            "terms": {"UI_OK": "OK!", "UI_LEVEL": "Stufe {0}"}})");
        Write(_dir / "he.json", R"({"language": {"name": "עברית", "code": "he", "rightToLeft": true},
            "terms": {"UI_OK": "אישור"}})");
    }
    void TearDown() override { Localization::Reset(); }

    TempDir _dir;
};

TEST_F(LocalizationTest, SwitchesLanguageByNameOrCodeAndRaisesTheChangeOnce)
{
    Localization::Load(_dir.path());
    EXPECT_EQ(Localization::CurrentLanguageCode(), "en");
    ASSERT_EQ(Localization::Languages().size(), 3u);
    EXPECT_EQ(Localization::Languages()[1].name, "Deutsch");

    int changes = 0;
    // Kept in a variable because the same handler is needed again to unsubscribe. It captures the
    // local counter by reference, so it has to be removed before the test returns.
    Event<>::Handler onChange = [&changes] { ++changes; };
    Localization::LanguageChanged() += onChange;
    EXPECT_TRUE(Localization::SetCurrentLanguage("Deutsch"));
    EXPECT_TRUE(Localization::SetCurrentLanguage("DE")); // same language: no second event
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localization::Translate("UI_LEVEL"), "Stufe {0}");
    EXPECT_FALSE(Localization::IsRightToLeft());

    EXPECT_TRUE(Localization::SetCurrentLanguage("he-IL")); // a regional code finds its language
    EXPECT_TRUE(Localization::IsRightToLeft());
    EXPECT_EQ(changes, 2);

    // Failed switches must return false, keep Hebrew as the current language and log the unknown
    // name once.
    TestSupport::LogCapture log;
    EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
    EXPECT_FALSE(Localization::SetCurrentLanguage(""));
    EXPECT_EQ(Localization::CurrentLanguageCode(), "he");
    EXPECT_EQ(log.Count(Log::Level::Warning, "Klingon"), 1u);
    Localization::LanguageChanged() -= onChange;
}

// A term is looked up in the current language, then in English, and finally the key itself is
// returned.
TEST_F(LocalizationTest, MissingTermsFallBackToEnglishThenTheKeyWarningOnce)
{
    Localization::Load(_dir.path());
    Localization::SetCurrentLanguage("de");
    TestSupport::LogCapture log;
    EXPECT_EQ(Localization::Translate("ONLY_EN"), "English only");
    EXPECT_EQ(Localization::Translate("ONLY_EN"), "English only");
    EXPECT_EQ(Localization::Translate("NOPE"), "NOPE");
    EXPECT_EQ(Localization::Translate("NOPE"), "NOPE");
    // Four lookups give two warnings, one for ONLY_EN and one for NOPE, because a repeated miss is
    // not logged again.
    EXPECT_EQ(log.Count(Log::Level::Warning), 2u);
    // TryTranslate does not use the English fallback, while HasTerm does count a term that exists
    // just in English.
    EXPECT_FALSE(Localization::TryTranslate("ONLY_EN").has_value());
    EXPECT_TRUE(Localization::HasTerm("ONLY_EN"));
    EXPECT_FALSE(Localization::HasTerm("NOPE"));
}

TEST_F(LocalizationTest, MalformedTablesNameFileAndFieldInTheSharedFormWithTheLine)
{
    // A malformed table with the field path, the start of the problem text and the line number
    // that the error must report.
    struct Case
    {
        const char* text;
        const char* field;
        const char* problem;
        int line;
    };
    const Case cases[] = {
        {"{\"language\": {\"name\": \"X\", \"code\": \"x\"},\n \"terms\": {\n  \"A\": \"a\",\n  \"B\": 5\n}}",
         "terms.B", "expected a text, found a number", 4},
        {"{\"language\": {\"name\": \"X\"},\n \"terms\": {}}", "language.code", "missing", 1},
        {"{\"language\": {\"name\": \"X\", \"code\": \"x\",\n \"rightToLeft\": \"yes\"}, \"terms\": {}}",
         "language.rightToLeft", "expected true or false", 2},
        {"{\"language\": {\"name\": \"X\", \"code\": \"x\"},\n\n \"terms\": {\"A\": \"a\",}}", "", "not valid JSON", 3},
        {"[1, 2]", "", "expected an object", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        try
        {
            Localization::ParseTable(c.text, "x.json");
            ADD_FAILURE() << "no error";
        }
        catch (const JsonFieldError& e)
        {
            // The handler catches the shared base type, so the cast proves that the object thrown
            // is really a LocalizationError.
            EXPECT_NE(dynamic_cast<const LocalizationError*>(&e), nullptr);
            EXPECT_EQ(e.file(), "x.json");
            EXPECT_EQ(e.field(), c.field);
            // The problem must begin with the expected text; the line number is looked for
            // separately because it need not follow directly.
            EXPECT_EQ(e.problem().rfind(c.problem, 0), 0u) << e.problem();
            EXPECT_NE(e.problem().find("(line " + std::to_string(c.line) + ")"), std::string::npos) << e.problem();
            // An error about the document as a whole has no field path, and what() shows "(root)"
            // in that place.
            const std::string shown = c.field[0] ? c.field : "(root)";
            EXPECT_EQ(std::string(e.what()).rfind("x.json: field \"" + shown + "\": " + c.problem, 0), 0u) << e.what();
        }
    }
    // The language index reports the same way.
    Write(_dir / "languages.json", R"({"languages": ["en", 3]})");
    try
    {
        Localization::Load(_dir.path());
        ADD_FAILURE() << "no error";
    }
    catch (const LocalizationError& e)
    {
        EXPECT_EQ(e.file(), (_dir / "languages.json").string());
        EXPECT_EQ(e.field(), "languages[1]");
    }
}

TEST_F(LocalizationTest, ABrokenTableLeavesItsLanguageOutButABrokenDefaultIsAnError)
{
    // A null term makes the German table invalid while the default, English, stays intact.
    Write(_dir / "de.json", R"({"language": {"name": "Deutsch", "code": "de"}, "terms": {"UI_OK": null}})");
    TestSupport::LogCapture log;
    Localization::Load(_dir.path());
    // English and Hebrew remain; the German failure is kept in LoadErrors and also logged once.
    EXPECT_EQ(Localization::Languages().size(), 2u);
    ASSERT_EQ(Localization::LoadErrors().size(), 1u);
    EXPECT_NE(Localization::LoadErrors()[0].find("de.json: field \"terms.UI_OK\": expected a text, found null"),
              std::string::npos);
    EXPECT_EQ(log.Count(Log::Level::Error, "de.json"), 1u);

    // The file is well formed, but its code "fr" disagrees with the "en" it is listed under. Being
    // the default, it makes Load throw instead of being left out.
    Write(_dir / "en.json", R"({"language": {"name": "English", "code": "fr"}, "terms": {}})");
    EXPECT_THROW(Localization::Load(_dir.path()), LocalizationError);
    // A default table that does not exist has to fail in the same way.
    std::filesystem::remove(_dir / "en.json");
    EXPECT_THROW(Localization::Load(_dir.path()), LocalizationError);
}

TEST(LocalizationAssets, EveryShippedTableLoadsAndCoversTheEnglishTerms)
{
    Localization::Reset();
    Localization::Load(TestSupport::AssetsDir() / "l10n");
    EXPECT_TRUE(Localization::LoadErrors().empty());
    // The term list is taken before the loop switches language, so it describes the default table.
    const auto english = Localization::Terms();
    EXPECT_FALSE(english.empty());
    for (const Language& language : Localization::Languages())
    {
        SCOPED_TRACE(language.code);
        // The loop relies on TryTranslate skipping the fallback; with Translate, a gap would be
        // hidden by the English text.
        Localization::SetCurrentLanguage(language.code);
        for (const std::string& term : english)
            EXPECT_TRUE(Localization::TryTranslate(term).has_value()) << term;
    }
    // This test has no fixture, so it clears the shared state itself.
    Localization::Reset();
}

TEST(LocalizationText, VisualOrderReversesRightToLeftButKeepsLatinRuns)
{
    // "שלב 12 OK" read right to left; numbers and Latin words stay readable.
    EXPECT_EQ(Localization::ToVisualOrder("\u05E9\u05DC\u05D1 12 OK"), "12 OK \u05D1\u05DC\u05E9");
    // Plain reversal would turn the brackets outwards, so they are mirrored as well and still
    // enclose the same letter.
    EXPECT_EQ(Localization::ToVisualOrder("\u05D0(\u05D1)"), "(\u05D1)\u05D0");
    // Lines are reversed one by one and keep their order from top to bottom.
    EXPECT_EQ(Localization::ToVisualOrder("\u05D0\u05D1\n\u05D2"), "\u05D1\u05D0\n\u05D2");
    // Arabic-Indic digits read left to right too: "سنة ٢٠٢٦".
    EXPECT_EQ(Localization::ToVisualOrder("\u0633\u0646\u0629 \u0662\u0660\u0662\u0666"),
              "\u0662\u0660\u0662\u0666 \u0629\u0646\u0633");
}
} // namespace
