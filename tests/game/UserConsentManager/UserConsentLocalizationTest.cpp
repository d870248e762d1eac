// The consent window's language: found from the device's locale and operating system, with its fallbacks and
// log lines; the texts of a record; and the two assets' bad input.
#include "UserConsentManager/UserConsentLocalization.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Engine/ConfigLoader.h"
#include "TestSupport.h"
#include "UserConsentManager/ConsentTextTreatments.h"
#include "UserConsentManager/UserConsentSettings.h"

namespace
{
using UserConsentManager::UserConsentLanguage;
using UserConsentManager::UserConsentLocalization;
using UserConsentManager::UserConsentSettings;

// Gives the tests the records that ship, read from the assets folder. EXPECT is used because
// ASSERT can't leave a function that returns a value, so after a failed load the object is still
// handed back and the caller's own checks run on it.
UserConsentLocalization ShippedAsset()
{
    UserConsentLocalization localization;
    EXPECT_TRUE(localization.LoadAssetFile(TestSupport::AssetsDir() / UserConsentLocalization::AssetPath));
    return localization;
}

struct DetectionCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold
    // letters, digits or underscores alone.
    const char* name;
    // Operating system, then locale. A third value, given as false in one case, stands for a phone
    // without a current activity.
    UserConsentLocalization::Device device;
    /// The code detection found (before any fallback) and the record it ends on.
    const char* found;
    // Spelled as in the asset, so case counts here: the found code "pt-br" ends on the record
    // "pt-BR".
    const char* record;
    /// A line the detection logs.
    const char* logged;
};

class ConsentLanguageDetection : public ::testing::TestWithParam<DetectionCase>
{
};

// Checks the two steps apart: first the code read from the device, then the record chosen for it.
// A wrong record with a right code therefore points at the matching, not at the reading of the
// device.
TEST_P(ConsentLanguageDetection, FindsTheRecordAndSaysHow)
{
    const DetectionCase& c = GetParam();
    UserConsentLocalization localization = ShippedAsset();
    // Starts after the asset is loaded, so lines logged by loading can't satisfy the checks below.
    TestSupport::LogCapture log;
    EXPECT_EQ(UserConsentLocalization::GetLanguageIso(c.device), c.found);
    localization.DetectLanguage(c.device);
    const UserConsentLanguage* record = localization.CurrentRecord();
    // ASSERT, because the next lines read through the pointer.
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->languageIso, c.record);
    // Compares addresses, not contents: the stored index and CurrentRecord() must lead to the same
    // element of the vector.
    EXPECT_EQ(&localization.localizations[static_cast<size_t>(localization.currentLanguageIndex)], record);
    EXPECT_TRUE(log.Contains(c.logged)) << "expected the line: " << c.logged;
    EXPECT_TRUE(log.Contains("[Brae User Consent Manager] Lang ISO " + std::string(c.found)));
}

// Has no "API-" part. The expected log line for it gives system version 0, and the locale is still
// used.
constexpr const char* Desktop = "Linux 6.1.0-13-amd64 x86_64";
// API level 29. On this device a missing activity or an empty locale is expected to leave the code
// empty, which then ends on English.
constexpr const char* Phone = "Android OS 10 / API-29 (QP1A.190711.020/G973FXXU3BSKL)";

// The code is the locale in lower case, cut to two parts: "sr-Latn-RS" gives "sr-latn". An exact
// record is taken first, as for "pt-BR". Otherwise the language part decides, so "pt-pt" reaches
// "pt-BR" and "en-gb" reaches "en-US". With no match, or with an empty code, the record is
// "en-US".
INSTANTIATE_TEST_SUITE_P(
    Devices, ConsentLanguageDetection,
    ::testing::Values(
        DetectionCase{"German", {Desktop, "de-DE"}, "de-de", "de", "[Brae User Consent Manager] Android lang: de-DE"},
        DetectionCase{"BrazilianExact", {Desktop, "pt-BR"}, "pt-br", "pt-BR", "Android system ver: 0"},
        DetectionCase{"PortugalByLanguagePart", {Desktop, "pt-PT"}, "pt-pt", "pt-BR", "Android lang: pt-PT"},
        DetectionCase{"HebrewInThePhonesCode", {Desktop, "iw-IL"}, "iw-il", "iw-IL", "Android lang: iw-IL"},
        DetectionCase{"BritishFindsAmerican", {Desktop, "en-GB"}, "en-gb", "en-US", "Android lang: en-GB"},
        DetectionCase{"UnknownFallsBackToEnglish",
                      {Desktop, "ja-JP"},
                      "ja-jp",
                      "en-US",
                      "[Brae User Consent Manager] Can't find language with iso ja-jp!"},
        DetectionCase{"NoLocale", {Desktop, ""}, "", "en-US", "Can't find language with iso !"},
        DetectionCase{"ThreePartsKeepTwo", {Desktop, "sr-Latn-RS"}, "sr-latn", "en-US", "Lang ISO sr-latn"},
        DetectionCase{"OldPhoneDefaultLocale",
                      {"Android OS 6.0 / API-23 (MRA58K)", "ar-EG"},
                      "ar-eg",
                      "ar",
                      "Android system ver: 23"},
        DetectionCase{"NewPhoneConfiguredLocale", {Phone, "th-TH"}, "th-th", "th", "Android system ver: 29"},
        DetectionCase{"NewPhoneWithoutActivity",
                      {Phone, "th-TH", false},
                      "",
                      "en-US",
                      "[Brae User Consent Manager] Android current activity is null"},
        DetectionCase{"NewPhoneWithoutLocale", {Phone, ""}, "", "en-US", "[Brae User Consent Manager] locale null"},
        DetectionCase{"UnreadableApiLevel",
                      {"Android OS / API-x1", "de-DE"},
                      "",
                      "en-US",
                      "[Brae User Consent Manager] Error! \n API level"}),
    [](const auto& c) { return std::string(c.param.name); });

// Changes the environment of the whole test process and puts it back in the last loop. The checks
// are EXPECTs, so a failed one doesn't skip that loop; an ASSERT added in between would leave the
// variables changed for later tests.
TEST(ConsentLanguage, TheRealDeviceIsReadFromTheLocaleVariables)
{
    // After the first setenv these pointers may no longer lead to the old text. From there on they
    // only tell whether a variable was set.
    const char* saved[3] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
    // Copies of the values, taken before any change. An unset variable gives an empty string here,
    // since a std::string can't be built from null.
    const std::string keep[3] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "", saved[2] ? saved[2] : ""};
    ::unsetenv("LC_ALL");
    ::setenv("LC_MESSAGES", "he_IL.UTF-8", 1);
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    UserConsentLocalization localization = ShippedAsset();
    localization.DetectLanguage();
    EXPECT_EQ(localization.currentLanguage, "iw-il") << "LC_MESSAGES before LANG, Hebrew in the phone's code";
    ::setenv("LC_ALL", "es_ES.UTF-8", 1);
    // The same object detects again: LC_ALL now outranks both other variables, and the new result
    // replaces the Hebrew one.
    localization.DetectLanguage();
    EXPECT_EQ(localization.CurrentRecord()->languageIso, "es");
    const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // A variable that was not set is removed again instead of being set to an empty value, which
    // is why the pointer is asked and not the copy.
    for (int i = 0; i < 3; ++i)
        saved[i] ? (void)::setenv(names[i], keep[i].c_str(), 1) : (void)::unsetenv(names[i]);
}

// The code goes in with mixed case and is kept in lower case. An unknown code must end on English
// and not stay on the Russian record chosen just before.
TEST(ConsentLanguage, SetLanguageChoosesAnotherRecordAndFallsBackTheSameWay)
{
    UserConsentLocalization localization = ShippedAsset();
    localization.SetLanguage("RU-ru");
    EXPECT_EQ(localization.currentLanguage, "ru-ru");
    EXPECT_EQ(localization.CurrentRecord()->languageIso, "ru");
    localization.SetLanguage("xx");
    EXPECT_EQ(localization.CurrentRecord()->languageIso, "en-US");
}

/// A localisation of one record in a language of the test's choosing.
UserConsentLocalization OneRecord(UserConsentLanguage record)
{
    UserConsentLocalization localization;
    localization.localizations = {std::move(record)};
    // The code is read back from the vector because the parameter was moved from one line earlier.
    // The record has to be in place before the language is chosen, or there would be nothing to
    // find.
    localization.SetLanguage(localization.localizations.front().languageIso);
    return localization;
}

// Blanks at both ends are dropped, then a long text gets one line break in place of its last
// blank. "Terms of the Service" has 20 characters and breaks before "Service", while "Terms of
// Service!" with 17 stays whole. A long single word has no place to break and stays as it is.
TEST(ConsentTexts, LongButtonTextsBreakAtTheirLastBlank)
{
    struct Case
    {
        const char* text;
        // Expected from both button getters.
        const char* shown;
    };
    // Accented letters take two bytes in UTF-8, so a length in bytes would be larger than the
    // number of letters seen.
    const Case cases[] = {
        {"Terms of the Service", "Terms of the\nService"}, // 20 characters
        {"Terms of Service!", "Terms of Service!"},        // 17: one line
        {"  Privacy Policy  ", "Privacy Policy"},
        {"Nutzungsbedingungen", "Nutzungsbedingungen"},        // long without a blank
        {"Política de privacidad", "Política de\nprivacidad"}, // counted in characters, not bytes
        {"Términos", "Términos"},                              // 8 characters, 9 bytes
    };
    for (const Case& c : cases)
    {
        // The same text goes into both fields, so one table covers both getters.
        UserConsentLanguage record{.languageIso = "en-US", .GDPRTermsButton = c.text, .GDPRPrivacyButton = c.text};
        UserConsentLocalization localization = OneRecord(record);
        EXPECT_EQ(localization.GetGDPRTermsButtonTextLocalized(false), c.shown) << c.text;
        EXPECT_EQ(localization.GetGDPRPrivacyButtonTextLocalized(false), c.shown) << c.text;
    }
}

// English takes the record's text and puts the name in for each placeholder. Hebrew ignores the
// record's text and uses a fixed one, so the two are checked in different ways.
TEST(ConsentTexts, TheDescriptionNamesTheCompany)
{
    // Two placeholders show that the replacement doesn't stop at the first. The blank in front and
    // the line break at the end must both be gone from the result.
    UserConsentLocalization english =
        OneRecord({.languageIso = "en-US", .GDPRDescription = " <companyname> asks. <companyname> thanks you.\n"});
    EXPECT_EQ(english.GetGDPRDescriptionLocalized("Nighthaunt Games", true),
              "Nighthaunt Games asks. Nighthaunt Games thanks you.");

    UserConsentLocalization hebrew = OneRecord({.languageIso = "iw-IL", .GDPRDescription = "<companyname> unused"});
    const std::string shown = hebrew.GetGDPRDescriptionLocalized("Nighthaunt Games", true);
    EXPECT_EQ(shown.find("unused"), std::string::npos) << "the fixed Hebrew text, not the record's";
    EXPECT_NE(shown.find("Nighthaunt Games"), std::string::npos);
    // The publisher's name known to the Hebrew text must not be left in the result; the caller's
    // name stands there instead.
    EXPECT_EQ(shown.find(UserConsentManager::ConsentTextTreatments::HebrewPublisherName), std::string::npos);
    // Three breaks separate four lines, so a further break at the end would fail this check.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 3) << "four lines";
    EXPECT_TRUE(hebrew.IsOverflowRequired());
}

TEST(ConsentTexts, AnArabicDescriptionStartingWithTheCompanyNameBreaksAtTheStart)
{
    // The company name's first letter is the description's first character: the break before it goes at the
    // start instead of before the text.
    UserConsentLocalization arabic = OneRecord({.languageIso = "ar", .GDPRDescription = "<companyname>"});
    std::string shown;
    // Inserting into a string at a position outside it throws std::out_of_range; the macro reports
    // such an exception as a failure of this line. The variable is declared outside so that the
    // checks below can read it.
    ASSERT_NO_THROW(shown = arabic.GetGDPRDescriptionLocalized("Nighthaunt Games", true));
    EXPECT_NE(shown.find("Nighthaunt Games"), std::string::npos);
    EXPECT_TRUE(arabic.IsOverflowRequired());
    EXPECT_FALSE(arabic.GetIsHindi());
}

// The stream is a temporary, so it is flushed and closed at the end of its statement and the file
// is complete when the path is returned. An existing file of that name is overwritten.
std::filesystem::path Write(const TestSupport::TempDir& dir, const std::string& name, const std::string& text)
{
    const auto file = dir / name;
    std::ofstream(file) << text;
    return file;
}

// Each text has one defect, and the exception's message must lead to it: the asset by its file
// name, the defect by the path of its field, with the index for a record in the list.
TEST(ConsentAssets, MalformedOnesNameTheFileAndTheField)
{
    // The fields of a valid record without languageIso. A case adds that one with a wrong type, so
    // nothing else in the record can be the cause of the error.
    const std::string record = R"("GDPRDescription": "d", "GDPRAcceptButton": "a", "GDPRHeader": "h",
                                  "GDPRTermsButton": "t", "GDPRPrivacyButton": "p")";
    // Valid settings without companyName: used alone they test the missing field, and with a name
    // added they test the logo's type.
    const std::string settings = R"("termsLink": "https://a.example/t", "privacyLink": "https://a.example/p",
                                    "popupTemplate": "GDPRWindow")";
    struct Case
    {
        bool isSettings;
        std::string text;
        // A part of the message. Broken JSON has no field to name, so there the word "line" is
        // looked for.
        const char* field;
    };
    const Case cases[] = {
        {false, "{\"localizations\": [", "line"},
        {false, "{\"localizations\": []}", "localizations"},
        {false, "{\"localizations\": [{\"languageIso\": \"de\"}]}", "localizations[0].GDPRDescription"},
        {false, "{\"localizations\": [{\"languageIso\": 7, " + record + "}]}", "localizations[0].languageIso"},
        {true, "{" + settings + "}", "companyName"},
        {true, "{\"companyName\": \"N\", " + settings + ", \"companyLogo\": 3}", "companyLogo"},
    };
    TestSupport::TempDir dir;
    for (const Case& c : cases)
    {
        const auto file = Write(dir, "asset.json", c.text);
        // The message is needed as well as the type, hence the handler. An exception of another
        // type isn't caught here and fails the test through the framework.
        try
        {
            if (c.isSettings)
                UserConsentSettings().LoadAssetFile(file, "assets/config/UserConsentSettings.json");
            else
                UserConsentLocalization().LoadAssetFile(file, "assets/config/UserConsentLocalization.json");
            // Reached when the load returned without an exception.
            ADD_FAILURE() << "accepted: " << c.text;
        }
        catch (const Engine::ConfigError& error)
        {
            const std::string message = error.what();
            // The file on disk is called asset.json, so the name looked for can only come from the
            // second argument, the path meant for messages.
            EXPECT_NE(message.find(c.isSettings ? "UserConsentSettings.json" : "UserConsentLocalization.json"),
                      std::string::npos)
                << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

// A refused link doesn't fail the load: the settings are usable, the link is empty, and the log
// names the field.
TEST(ConsentAssets, ALinkThatIsNotHttpsIsRefusedAndLogged)
{
    TestSupport::TempDir dir;
    // The delimiter "json" is needed because the text itself contains a closing parenthesis
    // followed by a quote, after alert(1), which would end a plain raw string there.
    const auto file = Write(dir, "settings.json", R"json({"termsLink": "http://a.example/terms",
        "privacyLink": "javascript:alert(1)", "companyName": "N", "popupTemplate": "GDPRWindow"})json");
    TestSupport::LogCapture log;
    UserConsentSettings settings;
    ASSERT_TRUE(settings.LoadAssetFile(file, "assets/config/UserConsentSettings.json"));
    EXPECT_EQ(settings.TermsLink(), "");
    EXPECT_EQ(settings.PrivacyLink(), "");
    EXPECT_TRUE(log.Contains("UserConsentSettings.json: termsLink: refused \"http://a.example/terms\""));
    EXPECT_TRUE(log.Contains("privacyLink: refused"));
}

// The last steps of the fallback: the wanted language, then en-US, then the first record of the
// list. With no records at all there is no current record.
TEST(ConsentAssets, WithoutTheLanguageOrEnglishTheFirstRecordSpeaksLogged)
{
    UserConsentLocalization localization;
    // Neither Japanese nor English is among them. German is expected because it stands first.
    localization.localizations = {{.languageIso = "de", .GDPRHeader = "Hallo"}, {.languageIso = "fr"}};
    TestSupport::LogCapture log;
    localization.DetectLanguage({"Linux", "ja-JP"});
    ASSERT_NE(localization.CurrentRecord(), nullptr);
    EXPECT_EQ(localization.CurrentRecord()->languageIso, "de");
    EXPECT_EQ(localization.GetGDPRHeaderLocalized(true), "Hallo");
    EXPECT_TRUE(log.Contains("Can't find language with iso ja-jp!"));
    EXPECT_TRUE(log.Contains("No record for en-US either: the window speaks de"));

    // A record was chosen before the list is emptied. The new detection must not leave the old
    // index in use, as it would point past the end; the getter then gives an empty text.
    localization.localizations.clear();
    localization.DetectLanguage({"Linux", "de-DE"});
    EXPECT_EQ(localization.CurrentRecord(), nullptr);
    EXPECT_EQ(localization.GetGDPRHeaderLocalized(true), "");
}
} // namespace
