/*
 * Encodes Unicode code points as UTF-8, one to four bytes each. Encode passes each code point of a
 * string to Append, which does the bit work.
 */
#include "Engine/Utf8.h"

namespace Engine::Utf8
{
void Append(std::string& out, char32_t codePoint)
{
    char32_t cp = codePoint;
    // Surrogates and values above U+10FFFF have no valid UTF-8 form, so they are replaced.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = ReplacementCharacter;
    if (cp < 0x80)
        out.push_back(static_cast<char>(cp));
    else if (cp < 0x800)
    {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    else if (cp < 0x10000)
    {
        // For example, U+20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    else
    {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Encode(std::u32string_view text)
{
    std::string out;
    // Exact for ASCII; longer sequences make the string grow.
    out.reserve(text.size());
    for (char32_t cp : text)
        Append(out, cp);
    return out;
}
} // namespace Engine::Utf8
