/*
 * Checks how damaged UTF-8 is decoded and that the text treatments don't pass the damage on. The
 * first test fixes the decoder's rule with a table of byte sequences; the second sends broken
 * strings through each listed treatment and judges the result by a round trip through the same
 * decoder and encoder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UserConsentManager/ArabicShaper.h"
#include "UserConsentManager/ConsentTextTreatments.h"
#include "UserConsentManager/TextRtlConverter.h"
#include "UserConsentManager/UnicodeToKruti.h"
#include "UserConsentManager/Utf8Text.h"

using namespace UserConsentManager;

namespace
{
TEST(Utf8Text, MalformedPartsBecomeOneReplacementEach)
{
    struct Case
    {
        std::string bytes;
        std::u32string chars;
    };
    // The literal is split before "b" because a hex escape takes in every hex digit that follows.
    // A sequence that is cut short gives one replacement for all its bytes, but bytes that can't
    // begin or continue a valid sequence give one each: the surrogate ED A0 80 becomes three.
    const Case cases[] = {
        {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"a\u00E9\u20AC\U0001F600"},
        {"\x80", U"\uFFFD"}, // stray continuation byte
        {"a\xE2\x82"
         "b",
         U"a\uFFFDb"},                                     // cut sequence
        {"\xE2\x82", U"\uFFFD"},                           // cut at the end
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                     // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},           // surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
        {"\xFF", U"\uFFFD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8Text::Decode(c.bytes), c.chars) << testing::PrintToString(c.bytes);
    EXPECT_EQ(Utf8Text::Encode(U"a\u00E9\u20AC\U0001F600"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

// Decoding turns damage into U+FFFD, so text with bad bytes doesn't come back equal. The second
// condition wants that character to be present, so a treatment that silently drops the damage
// fails; undamaged text fails too.
bool IsWellFormed(const std::string& text)
{
    return Utf8Text::Encode(Utf8Text::Decode(text)) == text && text.find("\xEF\xBF\xBD") != std::string::npos;
}

TEST(Utf8Text, EveryTreatmentTurnsDamagedTextIntoWellFormedText)
{
    using Treatment = std::function<std::string(const std::string&)>;
    // The wrappers bring the treatments to one signature. The company name of the Arabic
    // description is damaged as well.
    const std::vector<std::pair<const char*, Treatment>> treatments = {
        {"Kruti", [](const std::string& t) { return UnicodeToKruti::Convert(t); }},
        {"Arabic", [](const std::string& t) { return ArabicShaper::Shape(t); }},
        {"SwitchRTL", [](const std::string& t) { return TextRtlConverter::SwitchRTL(t); }},
        {"Button",
         [](const std::string& t) { return ConsentTextTreatments::Button(t, ConsentTextTreatments::Script::Hebrew); }},
        {"ArabicDescription",
         [](const std::string& t) { return ConsentTextTreatments::ArabicDescription(t, "N\xFF"); }},
        {"Trim", [](const std::string& t) { return ConsentTextTreatments::Trim(t); }},
    };
    const std::string damaged[] = {"\xE0\xA4", "\xD8\xB3\xD9", "\xFF' \xC0\"\xE0\xA4\xBF",
                                   "\xE0\xA4\xBF\xE0\xA4\xB0\xE0\xA5\x8D\xE2"};
    for (const auto& [name, treat] : treatments)
        for (const auto& text : damaged)
            EXPECT_TRUE(IsWellFormed(treat(text))) << name << " " << testing::PrintToString(text);
}
} // namespace
