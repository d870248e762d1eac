#pragma once
// Arabic for a renderer that neither joins letters nor lays out right to left: each letter becomes its
// contextual presentation form (isolated, final, initial or medial, by the joining class of the letter and its
// neighbours), lam followed by alef becomes one ligature, diacritics are dropped, Western digits become
// Arabic-Indic ones, and every line is put in display order with embedded Latin words kept readable.
#include <string>
#include <string_view>

namespace UserConsentManager
{
class ArabicShaper
{
public:
    /// How a letter joins its neighbours.
    enum class Joining
    {
        None,    ///< joins neither side (hamza, and every character that is not an Arabic letter)
        Right,   ///< joins only the letter before it (alef, dal, reh, waw, ...)
        Dual,    ///< joins both sides (beh, seen, lam, ...)
        Causing, ///< tatweel: joins both sides and keeps its own shape
    };
    enum class Form
    {
        Isolated,
        Final,
        Initial,
        Medial,
    };

    /// The whole treatment, ready for a left-to-right label. UTF-8 in and out.
    static std::string Shape(std::string_view text);
    /// The treatment in logical order: forms, ligatures, no diacritics, Arabic-Indic digits.
    static std::u32string ShapeLogical(std::u32string_view text);

    static Joining JoiningOf(char32_t c);
    /// The presentation form of a letter; the letter itself when it has no such form.
    static char32_t FormOf(char32_t letter, Form form);
    /// The lam-alef ligature for an alef (U+0622, U+0623, U+0625, U+0627) after lam; 0 for other characters.
    static char32_t LamAlef(char32_t alef, bool joinsBefore);
    /// Harakat, Quranic marks and the superscript alef: removed before joining.
    static bool IsDiacritic(char32_t c);
};
} // namespace UserConsentManager
