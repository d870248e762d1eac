/*
 * Checks the text helpers for right-to-left display and for splitting and joining words. Hebrew,
 * Cyrillic and accented letters take more than one byte in UTF-8, so mixing them into the inputs
 * shows that the helpers work on characters and not on bytes.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "UserConsentManager/TextRtlConverter.h"

using UserConsentManager::TextRtlConverter;

namespace
{
TEST(TextRtlConverter, SwitchRtlReversesCharactersKeepingEveryBlank)
{
    struct Case
    {
        std::string text, expected;
    };
    const Case cases[] = {
        {"", ""}, {"abc", "cba"}, {"ab cd", "dc ba"}, {"a  b ", " b  a"}, {"שלום 12", "21 םולש"}, {"héllo", "olléh"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextRtlConverter::SwitchRTL(c.text), c.expected) << c.text;
}

TEST(TextRtlConverter, WordHelpers)
{
    // The three functions must give the same result, and listing their addresses together requires
    // them to share one signature.
    for (auto reverse : {&TextRtlConverter::Reverse, &TextRtlConverter::Reversed, &TextRtlConverter::Reversed2})
        EXPECT_EQ(reverse("שלום é"), "é םולש");
    EXPECT_EQ(TextRtlConverter::ReverseEachWord("ab  cdé"), "ba  édc");
    EXPECT_EQ(TextRtlConverter::CapitalizedTheFirstLetter("élan vital"), "Élan vital");
    EXPECT_EQ(TextRtlConverter::CapitalizedTheFirstLetter("ёлка"), "Ёлка");
    EXPECT_EQ(TextRtlConverter::CapitalizedTheFirstLetter(""), "");
    // Blanks, hyphens and underscores all separate words, and the empty pieces from the leading
    // blank and the double underscore are dropped.
    EXPECT_EQ(TextRtlConverter::BreakToEachWord(" big-bad__wolf now"),
              (std::vector<std::string>{"big", "bad", "wolf", "now"}));
    EXPECT_EQ(TextRtlConverter::BreakToEachWord2(" big-bad__wolf now"), "big bad wolf now");
    EXPECT_EQ(TextRtlConverter::ToCamelCase("Big-bad__wolf now"), "bigBadWolfNow");
    EXPECT_EQ(TextRtlConverter::ToCamelCase(""), "");
}

TEST(TextRtlConverter, RemoveCharactersWorksOnCharactersAndRefusesMissingInput)
{
    // The second argument is a set of characters, not a substring: every l and every o goes,
    // wherever it stands.
    EXPECT_EQ(TextRtlConverter::RemoveCharacters("hello world", "lo"), "he wrd");
    EXPECT_EQ(TextRtlConverter::RemoveCharacters("שלום", "ל"), "שום");
    EXPECT_EQ(TextRtlConverter::RemoveCharacters("", "x"), "");
    // Turns the outcome into text: the exception's message, or "no error" when nothing is thrown.
    // The optionals keep a missing string apart from an empty one, which has its own message.
    const auto message = [](std::optional<std::string_view> a, std::optional<std::string_view> b) {
        try
        {
            TextRtlConverter::RemoveCharacters(a, b);
        }
        catch (const std::invalid_argument& e)
        {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message(std::nullopt, "x"), "One or both of the input strings is null");
    EXPECT_EQ(message("x", std::nullopt), "One or both of the input strings is null");
    EXPECT_EQ(message("", ""), "Both input strings are empty");
}
} // namespace
