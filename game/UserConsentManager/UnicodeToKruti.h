#pragma once
// Devanagari in Unicode to the character codes of the Kruti Dev font, whose glyphs sit on Latin code points: the
// short i sign is typed before its consonant, the reph after its syllable, and conjuncts have codes of their own.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace UserConsentManager
{
class UnicodeToKruti
{
public:
    static constexpr size_t RowCount = 170;
    /// Unicode sequences, each replaced everywhere by the code of the same row of array_two, in table order:
    /// punctuation first (the font reuses those code points), longer sequences before their parts.
    using Table = std::array<std::string_view, RowCount>;
    static const Table& array_one();
    static const Table& array_two();

    /// The Kruti Dev codes of a UTF-8 text (UTF-8 out; malformed bytes come out as U+FFFD).
    static std::string Convert(std::string_view text);
    /// The first occurrence of `find` replaced; the text unchanged when `find` is empty or absent.
    static std::string ReplaceFirstOccurrence(std::string_view source, std::string_view find, std::string_view replace);

    /// Where the Kruti Dev font is looked for: fonts/KrutiDev010.ttf under the assets folder.
    static std::filesystem::path FontFile();
    /// Whether that font file is there (checked once per run).
    static bool FontAvailable();
    /// A Hindi label's text: the Kruti codes when the font is there, else the Unicode text as it is (drawn
    /// with the Devanagari fallback font); the missing font is logged once.
    static std::string ConvertForLabel(std::string_view text);
};
} // namespace UserConsentManager
