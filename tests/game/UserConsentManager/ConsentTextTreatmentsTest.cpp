#include <gtest/gtest.h>

#include <string>

#include "UserConsentManager/ArabicShaper.h"
#include "UserConsentManager/ConsentTextTreatments.h"

using UserConsentManager::ConsentTextTreatments;
using Script = UserConsentManager::ConsentTextTreatments::Script;

namespace
{
TEST(ConsentTextTreatments, LongButtonCaptionsBreakAtTheirLastBlank)
{
    struct Case
    {
        std::string text, expected;
    };
    const Case cases[] = {
        {"Terms of the service", "Terms of the\nservice"},
        {"Privacy and rights", "Privacy and\nrights"}, // exactly 18 characters
        {"Terms and privacy", "Terms and privacy"},    // 17
        {"  Terms  ", "Terms"},
        {"Datenschutzerklärung", "Datenschutzerklärung"},
        // 17 characters in 32 bytes: counted as characters, it stays on one line.
        {"Условия и правила", "Условия и правила"},
        {"Условия и правила игры", "Условия и правила\nигры"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConsentTextTreatments::Button(c.text, Script::Other), c.expected) << c.text;
}

TEST(ConsentTextTreatments, LabelsAreShapedReversedOrTrimmedByScript)
{
    EXPECT_EQ(ConsentTextTreatments::Label("  Hello \n", Script::Other), "Hello");
    EXPECT_EQ(ConsentTextTreatments::Label("שלום עולם", Script::Hebrew), "םלוע םולש");
    EXPECT_EQ(ConsentTextTreatments::Label("سلام", Script::Arabic), UserConsentManager::ArabicShaper::Shape("سلام"));
    EXPECT_EQ(ConsentTextTreatments::Accept(" שלום ", Script::Hebrew), "םולש");
    EXPECT_EQ(ConsentTextTreatments::Button("תנאי שימוש", Script::Hebrew), "שומיש יאנת");
}

TEST(ConsentTextTreatments, DescriptionsNameTheCompany)
{
    EXPECT_EQ(ConsentTextTreatments::Description("  Hi <companyname>, <companyname>!\n", "Nightfall", Script::Other),
              "Hi Nightfall, Nightfall!");

    // Hebrew: the fixed text in display order, whatever the record says; the name stays readable.
    const std::string hebrew =
        ConsentTextTreatments::Description("ignored <companyname>", "Nightfall Games", Script::Hebrew);
    EXPECT_EQ(hebrew, ConsentTextTreatments::HebrewDescription("Nightfall Games"));
    EXPECT_NE(hebrew.find(" Nightfall Games\n"), std::string::npos);
    EXPECT_EQ(hebrew.find("Brae"), std::string::npos);
    EXPECT_EQ(hebrew.find("ignored"), std::string::npos);
    EXPECT_EQ(std::count(hebrew.begin(), hebrew.end(), '\n'), 3);
}

// Shaped words used below: beh beh, feh qaf tah ("only"), dal dal.
const std::string BehBeh = "\uFE90\uFE91", Faqat = "\uFEC2\uFED8\uFED3", DalDal = "\uFEA9\uFEA9";

TEST(ConsentTextTreatments, ArabicDescriptionBreaksAroundTheNameAndTahThenStacksTheLinesUpsideDown)
{
    struct Case
    {
        std::string description, company, expected;
    };
    const Case cases[] = {
        // Before the name (one place before its first letter: the blank in display order) and before tah.
        {"بب <companyname> فقط دد", "Nightfall", " Nightfall " + BehBeh + "\n " + Faqat + "\n" + DalDal + "\n"},
        // A long name gets a line of its own.
        {"بب <companyname> فقط دد", "Nightfall Games",
         " " + BehBeh + "\n Nightfall Games\n " + Faqat + "\n" + DalDal + "\n"},
        // The name or the tah first in display order: the break goes at the very start.
        {"بب <companyname>", "Nightfall", "Nightfall " + BehBeh + "\n\n"},
        {"بب فقط", "Nightfall", Faqat + " " + BehBeh + "\n\n"},
        // Nothing to find: no break, one line.
        {"بب دد", "", DalDal + " " + BehBeh + "\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConsentTextTreatments::Description(c.description, c.company, Script::Arabic), c.expected)
            << c.description << " / " << c.company;
}
} // namespace
