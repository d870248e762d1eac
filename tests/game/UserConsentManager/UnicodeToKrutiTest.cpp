#include <gtest/gtest.h>

#include <set>
#include <string>

#include "UserConsentManager/UnicodeToKruti.h"

using UserConsentManager::UnicodeToKruti;

namespace
{
struct KrutiCase
{
    const char* name;
    std::string unicode;
    std::string kruti;
};

class KrutiConvertTest : public ::testing::TestWithParam<KrutiCase>
{
};

TEST_P(KrutiConvertTest, GivesTheFontCodes)
{
    EXPECT_EQ(UnicodeToKruti::Convert(GetParam().unicode), GetParam().kruti);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KrutiConvertTest,
    ::testing::Values(
        // The short i sign goes before its consonant, and before the whole conjunct.
        KrutiCase{"ShortISyllable", "कि", "fd"}, KrutiCase{"ShortIAfterRakar", "प्रिय", "fç;"},
        KrutiCase{"ShortIAfterHalfConsonant", "स्थिति", "fLFkfr"},
        // A sign with nothing before it stays first (and used to run off the start of the text).
        KrutiCase{"LeadingShortI", "ि", "f"}, KrutiCase{"LeadingShortIBeforeLetter", "िक", "fd"},
        // Nukta written as two code points or precomposed.
        KrutiCase{"NuktaTwoCodePoints", "क\u093C", "d+"}, KrutiCase{"NuktaPrecomposed", "\u095B", "t+"},
        KrutiCase{"NuktaInWord", "ज\u093Cरा", "t+jk"},
        // Reph: drawn after the syllable it stands on, signs of that syllable included.
        KrutiCase{"Reph", "धर्म", "/keZ"}, KrutiCase{"RephWithSign", "वर्षा", "o\"kkZ"},
        KrutiCase{"RephWithShortI", "कीर्ति", "dhfrZ"}, KrutiCase{"HalfRaAtStart", "र्क", "j~d"},
        KrutiCase{"HalfRaAtEnd", "कर्", "dj~"},
        // Straight quotes in pairs; a last one without a partner opens.
        KrutiCase{"SingleQuotes", "'क'", "^d*"}, KrutiCase{"DoubleQuotes", "\"ग\"", "\u00DEx\u00DF"},
        KrutiCase{"UnpairedQuote", "'क' 'ग", "^d* ^x"}, KrutiCase{"CurlyQuotes", "‘क’ “ग”", "^d* \u00DEx\u00DF"},
        // Conjuncts, vowels, digits and punctuation.
        KrutiCase{"Conjuncts", "क्षमा त्र श्री", "{kek = Jh"}, KrutiCase{"Vowels", "आओ अं", "vkvks va"},
        KrutiCase{"Digits", "२०२६", "„å„ˆ"}, KrutiCase{"Danda", "नमस्ते।", "ueLrsA"},
        KrutiCase{"PunctuationBeforeLetters", "ण, (ण).", ".k] ¼.k½-"},
        KrutiCase{"LatinUntouched", "Nightfall 2026", "Nightfall 2026"}),
    [](const ::testing::TestParamInfo<KrutiCase>& c) { return std::string(c.param.name); });

TEST(UnicodeToKrutiTable, EveryRowCanMatchAndNoLaterRowRewritesItsCode)
{
    std::set<std::string_view> sources;
    for (size_t row = 0; row < UnicodeToKruti::RowCount; ++row)
    {
        const std::string_view from = UnicodeToKruti::array_one()[row];
        const std::string_view to = UnicodeToKruti::array_two()[row];
        ASSERT_FALSE(from.empty()) << row;
        ASSERT_FALSE(to.empty()) << row;
        EXPECT_TRUE(sources.insert(from).second) << "row " << row << " repeats " << from;
        for (size_t earlier = 0; earlier < row; ++earlier)
            EXPECT_EQ(from.find(UnicodeToKruti::array_one()[earlier]), std::string_view::npos)
                << "row " << row << " (" << from << ") is eaten by row " << earlier;
        for (size_t later = row + 1; later < UnicodeToKruti::RowCount; ++later)
            EXPECT_EQ(to.find(UnicodeToKruti::array_one()[later]), std::string_view::npos)
                << "the code of row " << row << " (" << to << ") is rewritten by row " << later;
    }
}

TEST(UnicodeToKrutiTable, MalformedBytesComeOutAsReplacementCharacters)
{
    EXPECT_EQ(UnicodeToKruti::Convert("\xE0\xA4"), "\uFFFD");
    EXPECT_EQ(UnicodeToKruti::Convert("क\xFFि"), "df\uFFFD");
    EXPECT_EQ(UnicodeToKruti::Convert("\xC0\xAF"
                                      "'"),
              "\uFFFD\uFFFD^");
}

TEST(ReplaceFirstOccurrence, ReplacesOnlyTheFirstWholeCharacterMatch)
{
    struct Case
    {
        std::string source, find, replace, expected;
    };
    const Case cases[] = {
        {"a-b-c", "-", "+", "a+b-c"},
        {"abc", "x", "+", "abc"},
        {"abc", "", "+", "abc"},
        {"", "a", "+", ""},
        {"कविता", "वि", "", "कता"},
        // The byte 0xA4 ends many Devanagari letters: a byte search would cut a letter apart.
        {"कक", "\xA4", "x", "कक"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnicodeToKruti::ReplaceFirstOccurrence(c.source, c.find, c.replace), c.expected) << c.source;
}
} // namespace
