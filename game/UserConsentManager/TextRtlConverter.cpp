/*
 * Reverses, recases and splits UTF-8 text one code point at a time, so a multi-byte character is
 * not cut apart. The text functions decode to char32_t, work on that string and encode the result.
 * Two splitters serve different needs: SplitAtBlanks keeps empty pieces so that a join restores
 * the original spacing, while Words drops them and also breaks at hyphens and underscores. No
 * state is kept between calls.
 */
#include "UserConsentManager/TextRtlConverter.h"

#include <algorithm>
#include <stdexcept>

#include "UserConsentManager/Utf8Text.h"

namespace UserConsentManager
{
namespace
{
// Each blank ends a piece, so n blanks give n + 1 pieces, empty ones included. Two blanks between
// a and b give "a", "", "b", which JoinWithBlanks turns back into the same text.
std::vector<std::u32string> SplitAtBlanks(const std::u32string& text)
{
    std::vector<std::u32string> words(1);
    for (char32_t c : text)
    {
        if (c == U' ')
            words.emplace_back();
        else
            words.back().push_back(c);
    }
    return words;
}

std::u32string JoinWithBlanks(const std::vector<std::u32string>& words)
{
    std::u32string out;
    for (size_t i = 0; i < words.size(); ++i)
    {
        if (i > 0)
            out.push_back(U' ');
        out += words[i];
    }
    return out;
}

std::u32string EachWordReversed(const std::u32string& text)
{
    auto words = SplitAtBlanks(text);
    for (auto& word : words)
        std::reverse(word.begin(), word.end());
    return JoinWithBlanks(words);
}

std::vector<std::u32string> Words(std::string_view text)
{
    std::vector<std::u32string> words;
    std::u32string word;
    for (char32_t c : Utf8Text::Decode(text))
    {
        if (c == U' ' || c == U'-' || c == U'_')
        {
            if (!word.empty())
                words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is cleared before the next word
            // is collected.
            word.clear();
        }
        else
            word.push_back(c);
    }
    // The last word has no separator after it to push it.
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}
} // namespace

char32_t TextRtlConverter::ToUpper(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return c - 0x20;
    // In these blocks lower case sits 0x20 above upper case. 0xF7 is the division sign, and the
    // final sigma 0x3C2 is mapped separately because 0x3A2 is not a letter.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) || (c >= 0x430 && c <= 0x44F))
        return c - 0x20;
    if (c == 0xFF)
        return 0x178;
    if (c == 0x3C2)
        return 0x3A3;
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    // The excluded code points have no case partner beside them: the parity rule would turn 0x149
    // into 0x148.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F)
    {
        // Latin Extended-A pairs: upper even and lower odd, except in the two runs that start on odd places.
        const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // 0x101 is odd outside the runs and gives 0x100; 0x13A is even inside one and gives 0x139.
        const bool isLower = oddRun ? (c % 2 == 0) : (c % 2 == 1);
        return isLower ? c - 1 : c;
    }
    return c;
}

char32_t TextRtlConverter::ToLower(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    // Must come before the parity rule, which would take 0x178 for the upper half of a pair and
    // return 0x179.
    if (c == 0x178)
        return 0xFF;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F)
    {
        const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        const bool isUpper = oddRun ? (c % 2 == 1) : (c % 2 == 0);
        return isUpper ? c + 1 : c;
    }
    return c;
}

std::string TextRtlConverter::SwitchRTL(std::string_view text)
{
    if (text.empty())
        return std::string(text);
    // Each word reversed, the whole reversed, each word reversed back: the characters end up in reverse
    // order, the blanks between the words kept.
    std::u32string chars = EachWordReversed(Utf8Text::Decode(text));
    // "ab cd" is "ba dc" before this line, "cd ab" after it and "dc ba" once the words are turned
    // back.
    std::reverse(chars.begin(), chars.end());
    return Utf8Text::Encode(EachWordReversed(chars));
}

std::string TextRtlConverter::Reverse(std::string_view text)
{
    std::u32string chars = Utf8Text::Decode(text);
    std::reverse(chars.begin(), chars.end());
    return Utf8Text::Encode(chars);
}

std::string TextRtlConverter::Reversed(std::string_view text) { return Reverse(text); }

std::string TextRtlConverter::Reversed2(std::string_view text)
{
    const std::u32string chars = Utf8Text::Decode(text);
    return Utf8Text::Encode(std::u32string(chars.rbegin(), chars.rend()));
}

std::string TextRtlConverter::ReverseEachWord(std::string_view text)
{
    return Utf8Text::Encode(EachWordReversed(Utf8Text::Decode(text)));
}

std::string TextRtlConverter::CapitalizedTheFirstLetter(std::string_view text)
{
    std::u32string chars = Utf8Text::Decode(text);
    if (!chars.empty())
        chars[0] = ToUpper(chars[0]);
    return Utf8Text::Encode(chars);
}

std::vector<std::string> TextRtlConverter::BreakToEachWord(std::string_view text)
{
    std::vector<std::string> out;
    for (const auto& word : Words(text))
        out.push_back(Utf8Text::Encode(word));
    return out;
}

std::string TextRtlConverter::BreakToEachWord2(std::string_view text)
{
    return Utf8Text::Encode(JoinWithBlanks(Words(text)));
}

std::string TextRtlConverter::ToCamelCase(std::string_view text)
{
    std::u32string out;
    for (auto word : Words(text))
    {
        // Words yields no empty word, so word[0] exists and out is empty for the first word only.
        // "Accept-all now" gives "acceptAllNow".
        word[0] = out.empty() ? ToLower(word[0]) : ToUpper(word[0]);
        out += word;
    }
    return Utf8Text::Encode(out);
}

std::string TextRtlConverter::RemoveCharacters(std::optional<std::string_view> str1,
                                               std::optional<std::string_view> str2)
{
    if (!str1 || !str2)
        throw std::invalid_argument("One or both of the input strings is null");
    // One empty string is accepted: an empty str2 removes nothing, an empty str1 gives an empty
    // result.
    if (str1->empty() && str2->empty())
        throw std::invalid_argument("Both input strings are empty");
    // str2 is a set of characters, not a substring: "banana" without "an" gives "b".
    const std::u32string remove = Utf8Text::Decode(*str2);
    std::u32string out;
    for (char32_t c : Utf8Text::Decode(*str1))
        if (remove.find(c) == std::u32string::npos)
            out.push_back(c);
    return Utf8Text::Encode(out);
}
} // namespace UserConsentManager
