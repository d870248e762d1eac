/*
 * Turns logical-order Arabic into glyph codes in two stages. Shape decodes UTF-8, lets
 * ShapeLogical choose the forms, and hands the encoded result to the engine's reordering.
 * ShapeLogical first builds a cleaned copy of the text, then walks it once, judging each letter by
 * its neighbours in that copy. Letter facts come from one sorted table, which JoiningOf and FormOf
 * both search through Find. No state is kept between calls.
 */
#include "UserConsentManager/ArabicShaper.h"

#include <algorithm>
#include <array>

#include "Engine/Localization.h"
#include "UserConsentManager/Utf8Text.h"

namespace UserConsentManager
{
namespace
{
struct Letter
{
    char32_t code;
    ArabicShaper::Joining joining;
    // Presentation forms: isolated, final, initial, medial (0: the letter has no such form).
    char32_t forms[4];
};

using J = ArabicShaper::Joining;

// The letters of the Arabic block with their forms in the Arabic Presentation Forms blocks, sorted by code.
constexpr Letter letters[] = {
    {0x0621, J::None, {0xFE80, 0, 0, 0}},                // hamza
    {0x0622, J::Right, {0xFE81, 0xFE82, 0, 0}},          // alef with madda above
    {0x0623, J::Right, {0xFE83, 0xFE84, 0, 0}},          // alef with hamza above
    {0x0624, J::Right, {0xFE85, 0xFE86, 0, 0}},          // waw with hamza above
    {0x0625, J::Right, {0xFE87, 0xFE88, 0, 0}},          // alef with hamza below
    {0x0626, J::Dual, {0xFE89, 0xFE8A, 0xFE8B, 0xFE8C}}, // yeh with hamza above
    {0x0627, J::Right, {0xFE8D, 0xFE8E, 0, 0}},          // alef
    {0x0628, J::Dual, {0xFE8F, 0xFE90, 0xFE91, 0xFE92}}, // beh
    {0x0629, J::Right, {0xFE93, 0xFE94, 0, 0}},          // teh marbuta
    {0x062A, J::Dual, {0xFE95, 0xFE96, 0xFE97, 0xFE98}}, // teh
    {0x062B, J::Dual, {0xFE99, 0xFE9A, 0xFE9B, 0xFE9C}}, // theh
    {0x062C, J::Dual, {0xFE9D, 0xFE9E, 0xFE9F, 0xFEA0}}, // jeem
    {0x062D, J::Dual, {0xFEA1, 0xFEA2, 0xFEA3, 0xFEA4}}, // hah
    {0x062E, J::Dual, {0xFEA5, 0xFEA6, 0xFEA7, 0xFEA8}}, // khah
    {0x062F, J::Right, {0xFEA9, 0xFEAA, 0, 0}},          // dal
    {0x0630, J::Right, {0xFEAB, 0xFEAC, 0, 0}},          // thal
    {0x0631, J::Right, {0xFEAD, 0xFEAE, 0, 0}},          // reh
    {0x0632, J::Right, {0xFEAF, 0xFEB0, 0, 0}},          // zain
    {0x0633, J::Dual, {0xFEB1, 0xFEB2, 0xFEB3, 0xFEB4}}, // seen
    {0x0634, J::Dual, {0xFEB5, 0xFEB6, 0xFEB7, 0xFEB8}}, // sheen
    {0x0635, J::Dual, {0xFEB9, 0xFEBA, 0xFEBB, 0xFEBC}}, // sad
    {0x0636, J::Dual, {0xFEBD, 0xFEBE, 0xFEBF, 0xFEC0}}, // dad
    {0x0637, J::Dual, {0xFEC1, 0xFEC2, 0xFEC3, 0xFEC4}}, // tah
    {0x0638, J::Dual, {0xFEC5, 0xFEC6, 0xFEC7, 0xFEC8}}, // zah
    {0x0639, J::Dual, {0xFEC9, 0xFECA, 0xFECB, 0xFECC}}, // ain
    {0x063A, J::Dual, {0xFECD, 0xFECE, 0xFECF, 0xFED0}}, // ghain
    {0x0640, J::Causing, {0, 0, 0, 0}},                  // tatweel
    {0x0641, J::Dual, {0xFED1, 0xFED2, 0xFED3, 0xFED4}}, // feh
    {0x0642, J::Dual, {0xFED5, 0xFED6, 0xFED7, 0xFED8}}, // qaf
    {0x0643, J::Dual, {0xFED9, 0xFEDA, 0xFEDB, 0xFEDC}}, // kaf
    {0x0644, J::Dual, {0xFEDD, 0xFEDE, 0xFEDF, 0xFEE0}}, // lam
    {0x0645, J::Dual, {0xFEE1, 0xFEE2, 0xFEE3, 0xFEE4}}, // meem
    {0x0646, J::Dual, {0xFEE5, 0xFEE6, 0xFEE7, 0xFEE8}}, // noon
    {0x0647, J::Dual, {0xFEE9, 0xFEEA, 0xFEEB, 0xFEEC}}, // heh
    {0x0648, J::Right, {0xFEED, 0xFEEE, 0, 0}},          // waw
    {0x0649, J::Dual, {0xFEEF, 0xFEF0, 0xFBE8, 0xFBE9}}, // alef maksura
    {0x064A, J::Dual, {0xFEF1, 0xFEF2, 0xFEF3, 0xFEF4}}, // yeh
    {0x0671, J::Right, {0xFB50, 0xFB51, 0, 0}},          // alef wasla
    {0x067E, J::Dual, {0xFB56, 0xFB57, 0xFB58, 0xFB59}}, // peh
    {0x0686, J::Dual, {0xFB7A, 0xFB7B, 0xFB7C, 0xFB7D}}, // tcheh
    {0x0698, J::Right, {0xFB8A, 0xFB8B, 0, 0}},          // jeh
    {0x06A4, J::Dual, {0xFB6A, 0xFB6B, 0xFB6C, 0xFB6D}}, // veh
    {0x06A9, J::Dual, {0xFB8E, 0xFB8F, 0xFB90, 0xFB91}}, // keheh
    {0x06AF, J::Dual, {0xFB92, 0xFB93, 0xFB94, 0xFB95}}, // gaf
    {0x06CC, J::Dual, {0xFBFC, 0xFBFD, 0xFBFE, 0xFBFF}}, // farsi yeh
};

// Find's binary search depends on this order. A row added in the wrong place stops the build here
// instead of making some letters impossible to find at run time.
static_assert(std::is_sorted(std::begin(letters), std::end(letters),
                             [](const Letter& a, const Letter& b) { return a.code < b.code; }));

// Returns the table row of a character, or null when the table has none. The row is static data,
// so the pointer stays valid.
const Letter* Find(char32_t c)
{
    const auto* it = std::lower_bound(std::begin(letters), std::end(letters), c,
                                      [](const Letter& l, char32_t code) { return l.code < code; });
    // The search stops at the first row not below c, which may belong to another letter: U+063B
    // lands on the tatweel row U+0640. The comparison turns such a near miss, and the end of the
    // table, into null.
    return it != std::end(letters) && it->code == c ? it : nullptr;
}

constexpr char32_t Lam = 0x0644;

// Whether a letter reaches out to the one after it. Right letters do not, which is why an alef or
// dal in mid-word makes the next letter start afresh.
bool JoinsForward(J j) { return j == J::Dual || j == J::Causing; }
// Whether a letter accepts a connection from the one before it. Every class but None does. A
// connection needs both sides: JoinsForward of the earlier letter and JoinsBackward of the later.
bool JoinsBackward(J j) { return j != J::None; }
} // namespace

// Characters outside the table, such as blanks, digits and Latin letters, count as None and so end
// the joining on both sides.
ArabicShaper::Joining ArabicShaper::JoiningOf(char32_t c)
{
    const Letter* letter = Find(c);
    return letter ? letter->joining : Joining::None;
}

char32_t ArabicShaper::FormOf(char32_t letter, Form form)
{
    const Letter* l = Find(letter);
    if (!l)
        return letter;
    // Form's values are the column numbers of the table: Isolated 0, Final 1, Initial 2, Medial 3.
    // Reordering either one alone would pick wrong glyphs.
    const char32_t shaped = l->forms[static_cast<int>(form)];
    // A zero entry must not reach the output as a character. Tatweel has four zeros and so comes
    // back as itself.
    return shaped != 0 ? shaped : letter;
}

char32_t ArabicShaper::LamAlef(char32_t alef, bool joinsBefore)
{
    // Each ligature's final form directly follows its isolated form. For alef U+0627 that gives
    // U+FEFB when unjoined and U+FEFC when the letter before joins on.
    const int offset = joinsBefore ? 1 : 0;
    switch (alef)
    {
    case 0x0622:
        return 0xFEF5 + offset;
    case 0x0623:
        return 0xFEF7 + offset;
    case 0x0625:
        return 0xFEF9 + offset;
    case 0x0627:
        return 0xFEFB + offset;
    default:
        // Zero means "no ligature", and ShapeLogical uses it directly as a false condition.
        return 0;
    }
}

bool ArabicShaper::IsDiacritic(char32_t c)
{
    // The gaps between the ranges are intended to be kept: U+06DD, U+06DE, U+06E5, U+06E6 and
    // U+06E9 are not matched and stay in the text.
    return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 || c == 0x06E8 ||
           (c >= 0x06EA && c <= 0x06ED);
}

std::u32string ArabicShaper::ShapeLogical(std::u32string_view text)
{
    // Marks are removed in a pass of their own so that the letters around them become direct
    // neighbours. In beh, fatha, alef the beh then sees the alef next to it and joins; with the
    // fatha in between it would look isolated.
    std::u32string plain;
    plain.reserve(text.size());
    for (char32_t c : text)
    {
        if (IsDiacritic(c))
            continue;
        // The digit's distance from '0' is carried over to U+0660, so '7' becomes U+0667.
        plain.push_back(c >= U'0' && c <= U'9' ? U'\u0660' + (c - U'0') : c);
    }

    std::u32string out;
    out.reserve(plain.size());
    for (size_t i = 0; i < plain.size(); ++i)
    {
        const char32_t c = plain[i];
        const Joining joining = JoiningOf(c);
        if (joining == Joining::None || joining == Joining::Causing)
        {
            // A letter that joins nothing (hamza) still takes its isolated form; other characters stay.
            out.push_back(FormOf(c, Form::Isolated));
            continue;
        }
        // Neighbours are read from plain, not from out: out already holds presentation forms,
        // which the table does not list as letters. After a lam-alef ligature plain[i - 1] is the
        // alef, a Right letter, so the following letter correctly starts unjoined.
        const bool joinsBefore = i > 0 && JoinsForward(JoiningOf(plain[i - 1]));
        // Tried before the ordinary forms, because lam and alef together give one glyph. Any other
        // letter after lam yields 0 and falls through to the normal choice.
        if (c == Lam && i + 1 < plain.size())
            if (const char32_t ligature = LamAlef(plain[i + 1], joinsBefore))
            {
                out.push_back(ligature);
                // The alef is already part of the ligature, so it is skipped here.
                ++i;
                continue;
            }
        // Only Dual letters look ahead. For beh, alef, beh the first beh joins forward and becomes
        // initial U+FE91, the alef becomes final U+FE8E, and the last beh, cut off by the alef,
        // stays isolated U+FE8F.
        const bool joinsAfter =
            joining == Joining::Dual && i + 1 < plain.size() && JoinsBackward(JoiningOf(plain[i + 1]));
        const Form form =
            joinsBefore ? (joinsAfter ? Form::Medial : Form::Final) : (joinsAfter ? Form::Initial : Form::Isolated);
        out.push_back(FormOf(c, form));
    }
    return out;
}

std::string ArabicShaper::Shape(std::string_view text)
{
    // Shaping has to come first: it needs reading order to know which letter precedes which, and
    // reordering would swap the neighbours.
    return Engine::Localization::ToVisualOrder(Utf8Text::Encode(ShapeLogical(Utf8Text::Decode(text))));
}
} // namespace UserConsentManager
