#pragma once
// Text helpers for right-to-left labels on a left-to-right renderer, and a few general word helpers. All of
// them work on characters (code points) of UTF-8 text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace UserConsentManager
{
class TextRtlConverter
{
public:
    /// The characters in reverse order; an empty text as it is.
    static std::string SwitchRTL(std::string_view text);

    /// The text backwards (three spellings of one operation).
    static std::string Reverse(std::string_view text);
    static std::string Reversed(std::string_view text);
    static std::string Reversed2(std::string_view text);
    /// Each blank-separated word backwards, the words and blanks where they were.
    static std::string ReverseEachWord(std::string_view text);
    /// The first character in upper case, the rest as it is.
    static std::string CapitalizedTheFirstLetter(std::string_view text);
    /// The words between blanks, "-" and "_" (empty pieces dropped).
    static std::vector<std::string> BreakToEachWord(std::string_view text);
    /// Those words joined by single blanks.
    static std::string BreakToEachWord2(std::string_view text);
    /// Those words run together: the first starting in lower case, every later one capitalised.
    static std::string ToCamelCase(std::string_view text);
    /// str1 without any character that occurs in str2. Throws std::invalid_argument when either is missing
    /// ("One or both of the input strings is null") or both are empty ("Both input strings are empty").
    static std::string RemoveCharacters(std::optional<std::string_view> str1, std::optional<std::string_view> str2);

    /// Simple case mapping of one character (Latin, Greek and Cyrillic letters; others unchanged).
    static char32_t ToUpper(char32_t c);
    static char32_t ToLower(char32_t c);
};
} // namespace UserConsentManager
