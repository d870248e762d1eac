/*
 * Checks how a translated term is filled with one value, against a small language folder written
 * for each test. The fixture loads the folder into the global localisation and resets it
 * afterwards, so no terms leak into other tests. The log is captured to see the complaint about a
 * bad term.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "ApplicationLibrary/Utils/TextUtils.h"
#include "Engine/Localization.h"
#include "TestSupport.h"

namespace
{
using CodeBase::ApplicationLibrary::Utils::TextUtils;

class GetSafeTermTranslationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both files must be written and closed before Load() reads the folder.
        std::ofstream(_dir / "languages.json") << R"({"default": "en", "languages": ["en"]})";
        std::ofstream(_dir / "en.json") << R"({"language": {"name": "English", "code": "en"},
            "terms": {"SEASON_ENDS": "Season ends in {0}", "PLAIN": "Tasks", "EMPTY": "",
                      "STRAY": "Day {0} of {1}"}})";
        Engine::Localization::Load(_dir.path());
    }
    void TearDown() override { Engine::Localization::Reset(); }

    TestSupport::TempDir _dir;
    TestSupport::LogCapture _log;
};

TEST_F(GetSafeTermTranslationTest, FormatsOnlyWhereThePlaceholderIs)
{
    EXPECT_EQ(TextUtils::GetSafeTermTranslation("SEASON_ENDS", "2d 4h"), "Season ends in 2d 4h");
    EXPECT_EQ(TextUtils::GetSafeTermTranslation("PLAIN", "2d 4h"), "Tasks");
    EXPECT_EQ(TextUtils::GetSafeTermTranslation("EMPTY", "2d 4h"), "");
    // A brace in the inserted text is data, not a placeholder.
    EXPECT_EQ(TextUtils::GetSafeTermTranslation("SEASON_ENDS", "{1}"), "Season ends in {1}");
}

TEST_F(GetSafeTermTranslationTest, UnknownTermGivesWhatTheLocalisationGives)
{
    EXPECT_EQ(TextUtils::GetSafeTermTranslation("NO_SUCH_TERM", "x"), Engine::Localization::Translate("NO_SUCH_TERM"));
}

TEST_F(GetSafeTermTranslationTest, AStrayPlaceholderKeepsTheTranslation)
{
    // Only one value is supplied, so {1} cannot be filled. The whole translation then comes back
    // unformatted, with {0} left in place too, and the log names the term.
    EXPECT_EQ(TextUtils::GetSafeTermTranslation("STRAY", "3"), "Day {0} of {1}");
    EXPECT_TRUE(_log.Contains("STRAY"));
}
} // namespace
