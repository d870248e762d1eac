#include "UserConsentManager/UnicodeToKruti.h"

#include <system_error>

#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "UserConsentManager/Utf8Text.h"

namespace UserConsentManager
{
namespace
{
// clang-format off
constexpr UnicodeToKruti::Table unicodeRows = {
    // punctuation: the font draws these on code points that later rows produce, so they go first
    "‘", "’", "“", "”", "(", ")", "{", "}", "=", "?", "-", ",", ".", "।", "॥", "॰",
    // digits
    "०", "१", "२", "३", "४", "५", "६", "७", "८", "९",
    // consonants with nukta (composed into one code point before the table runs), half forms first
    "क़्", "ख़्", "ग़्", "ज़्", "फ़्", "क़", "ख़", "ग़", "ज़", "ड़", "ढ़", "ऩ", "फ़", "य़", "ऱ",
    // conjuncts with codes of their own
    "क्ष्", "क्ष", "त्र्", "त्र", "ज्ञ", "श्र", "त्त्", "त्त", "द्द", "द्ध", "द्य", "द्व", "द्र", "क्र", "फ्र", "प्र",
    "ट्र", "ड्र", "ढ्र", "छ्र", "ट्ट", "ट्ठ", "ड्ड", "ड्ढ", "ह्न", "ह्य", "ह्म", "हृ", "रु", "रू",
    // the ra below a consonant, before the half forms take its virama
    "्र",
    // independent vowels
    "ऑ", "ओ", "औ", "आ", "अ", "ई", "इ", "उ", "ऊ", "ऐ", "ए", "ऋ", "ॐ",
    // consonants, each half form before the full one
    "क्", "क", "ख्", "ख", "ग्", "ग", "घ्", "घ", "ङ्", "ङ", "च्", "च", "छ्", "छ", "ज्", "ज", "झ्", "झ", "ञ्", "ञ",
    "ट्", "ट", "ठ्", "ठ", "ड्", "ड", "ढ्", "ढ", "ण्", "ण", "त्", "त", "थ्", "थ", "द्", "द", "ध्", "ध", "न्", "न",
    "प्", "प", "फ्", "फ", "ब्", "ब", "भ्", "भ", "म्", "म", "य्", "य", "र्", "र", "ल्", "ल", "ळ", "व्", "व", "श्", "श",
    "ष्", "ष", "स्", "स", "ह्", "ह",
    // vowel signs and marks; the virama last
    "ॉ", "ो", "ौ", "ा", "ि", "ी", "ु", "ू", "ृ", "े", "ै", "ं", "ँ", "ः", "ॅ", "़", "ऽ", "्",
};

constexpr UnicodeToKruti::Table krutiRows = {
    // punctuation: the font draws these on code points that later rows produce, so they go first
    "^", "*", "Þ", "ß", "¼", "½", "¿", "À", "¾", "\\", "&", "]", "-", "A", "AA", "Œ",
    // digits
    "å", "ƒ", "„", "…", "†", "‡", "ˆ", "‰", "Š", "‹",
    // consonants with nukta (composed into one code point before the table runs), half forms first
    "D+", "[+", "X+", "T+", "¶+", "d+", "[k+", "x+", "t+", "M+", "<+", "u+", "Q+", ";+", "j+",
    // conjuncts with codes of their own
    "{", "{k", "«", "=", "K", "J", "Ù", "Ùk", "í", ")", "|", "}", "æ", "Ø", "Ý", "ç", "Vª", "Mª", "<ª", "Nª", "ê",
    "ë", "ì", "ï", "à", "á", "ã", "â", "#", ":",
    // the ra below a consonant, before the half forms take its virama
    "z",
    // independent vowels
    "vkW", "vks", "vkS", "vk", "v", "bZ", "b", "m", "Å", ",s", ",", "_", "¬",
    // consonants, each half form before the full one
    "D", "d", "[", "[k", "X", "x", "?", "?k", "³~", "³", "P", "p", "N~", "N", "T", "t", "÷", ">", "¥~", "¥", "V~",
    "V", "B~", "B", "M~", "M", "<~", "<", ".", ".k", "R", "r", "F", "Fk", "n~", "n", "/", "/k", "U", "u", "I", "i",
    "¶", "Q", "C", "c", "H", "Hk", "E", "e", "¸", ";", "j~", "j", "Y", "y", "G", "O", "o", "'", "'k", "\"", "\"k",
    "L", "l", "º", "g",
    // vowel signs and marks; the virama last
    "kW", "ks", "kS", "k", "f", "h", "q", "w", "`", "s", "S", "a", "¡", "%", "W", "+", "·", "~",
};
// clang-format on
} // namespace

const UnicodeToKruti::Table& UnicodeToKruti::array_one() { return unicodeRows; }
const UnicodeToKruti::Table& UnicodeToKruti::array_two() { return krutiRows; }

namespace
{
constexpr char32_t ShortI = U'\u093F';
constexpr char32_t Virama = U'\u094D';
constexpr char32_t Nukta = U'\u093C';

// Straight quotes taken in pairs from the left: the first of a pair opens, the second closes; a last one
// without a partner opens.
void ReplaceStraightQuotes(std::string& text, std::string_view quote, std::string_view open, std::string_view close)
{
    bool opening = true;
    while (text.find(quote) != std::string::npos)
    {
        text = UnicodeToKruti::ReplaceFirstOccurrence(text, quote, opening ? open : close);
        opening = !opening;
    }
}

void ComposeNukta(std::u32string& text)
{
    static constexpr std::pair<char32_t, char32_t> letters[] = {
        {U'\u0915', U'\u0958'}, {U'\u0916', U'\u0959'}, {U'\u0917', U'\u095A'}, {U'\u091C', U'\u095B'},
        {U'\u0921', U'\u095C'}, {U'\u0922', U'\u095D'}, {U'\u0928', U'\u0929'}, {U'\u092B', U'\u095E'},
        {U'\u092F', U'\u095F'}, {U'\u0930', U'\u0931'},
    };
    for (const auto& [letter, composed] : letters)
    {
        const char32_t pair[] = {letter, Nukta};
        Utf8Text::ReplaceAll(text, std::u32string_view(pair, 2), std::u32string_view(&composed, 1));
    }
}

// The short i sign is written before its consonant, and before the whole conjunct when the consonant ends
// one (consonant, virama, consonant, sign). A sign with nothing before it stays where it is.
void MoveShortI(std::u32string& text)
{
    size_t from = 0;
    for (size_t at = text.find(ShortI, from); at != std::u32string::npos; at = text.find(ShortI, from))
    {
        if (at == 0)
        {
            from = 1;
            continue;
        }
        const char32_t consonant = text[at - 1];
        const char32_t found[] = {consonant, ShortI};
        const char32_t moved[] = {U'f', consonant};
        Utf8Text::ReplaceAll(text, std::u32string_view(found, 2), std::u32string_view(moved, 2));
        size_t f = at - 1;
        while (f >= 2 && text[f - 1] == Virama)
        {
            const char32_t before = text[f - 2];
            const char32_t half[] = {before, Virama, U'f'};
            const char32_t front[] = {U'f', before, Virama};
            Utf8Text::ReplaceAll(text, std::u32string_view(half, 3), std::u32string_view(front, 3));
            f -= 2;
        }
    }
}

bool FollowsInSyllable(char32_t c)
{
    static constexpr std::u32string_view signs = U"\u093E\u093F\u0940\u0941\u0942\u0943\u0947\u0948\u094B\u094C"
                                                 U"\u0902:\u0903\u0901\u0945";
    return signs.find(c) != std::u32string_view::npos;
}

bool IsConsonant(char32_t c) { return (c >= U'\u0915' && c <= U'\u0939') || (c >= U'\u0958' && c <= U'\u095F'); }

// A ra with virama before a syllable is the reph, which the font draws from a code after that syllable: every
// ra, virama and syllable (its consonant and the signs after it) becomes the syllable and "Z". A ra with virama
// at the very start, or before anything but a consonant, is a plain half ra and stays.
void MoveReph(std::u32string& text)
{
    static constexpr std::u32string_view halfRa = U"\u0930\u094D";
    size_t from = 1;
    for (size_t at = text.find(halfRa, from); at != std::u32string::npos; at = text.find(halfRa, from))
    {
        if (at + 2 >= text.size() || !IsConsonant(text[at + 2]))
        {
            from = at + 1;
            continue;
        }
        size_t end = at + 3;
        while (end < text.size() && FollowsInSyllable(text[end]))
            ++end;
        const std::u32string syllable = text.substr(at + 2, end - at - 2);
        Utf8Text::ReplaceAll(text, std::u32string(halfRa) + syllable, syllable + U"Z");
    }
}
} // namespace

std::string UnicodeToKruti::ReplaceFirstOccurrence(std::string_view source, std::string_view find,
                                                   std::string_view replace)
{
    std::string out(source);
    if (find.empty())
        return out;
    // Searched on code points, so a match never starts inside a character.
    std::u32string text = Utf8Text::Decode(source);
    const std::u32string what = Utf8Text::Decode(find);
    const size_t at = text.find(what);
    if (at == std::u32string::npos)
        return out;
    text.replace(at, what.size(), Utf8Text::Decode(replace));
    return Utf8Text::Encode(text);
}

std::string UnicodeToKruti::Convert(std::string_view input)
{
    std::string quoted = Utf8Text::Encode(Utf8Text::Decode(input));
    ReplaceStraightQuotes(quoted, "'", "^", "*");
    ReplaceStraightQuotes(quoted, "\"", "\u00DE", "\u00DF");
    std::u32string text = Utf8Text::Decode(quoted);
    ComposeNukta(text);
    MoveShortI(text);
    MoveReph(text);
    for (size_t row = 0; row < RowCount; ++row)
        Utf8Text::ReplaceAll(text, Utf8Text::Decode(unicodeRows[row]), Utf8Text::Decode(krutiRows[row]));
    return Utf8Text::Encode(text);
}

std::filesystem::path UnicodeToKruti::FontFile() { return Engine::Resources::Root() / "fonts" / "KrutiDev010.ttf"; }

bool UnicodeToKruti::FontAvailable()
{
    static const bool available = [] {
        std::error_code error;
        return std::filesystem::is_regular_file(FontFile(), error);
    }();
    return available;
}

std::string UnicodeToKruti::ConvertForLabel(std::string_view text)
{
    if (FontAvailable())
        return Convert(text);
    static bool logged = false;
    if (!logged)
    {
        logged = true;
        Engine::Log::Info("[UnicodeToKruti] No Kruti Dev font at " + FontFile().string() +
                          ": Hindi labels keep their Unicode text");
    }
    return Utf8Text::Encode(Utf8Text::Decode(text));
}
} // namespace UserConsentManager
