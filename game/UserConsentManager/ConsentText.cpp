/*
 * Converts between UTF-8 and code points by hand and trims on top of that. Trim decodes the text,
 * narrows a range from both ends and encodes what is left, so malformed bytes come back from it as
 * encoded U+FFFD.
 */
#include "UserConsentManager/ConsentText.h"

namespace UserConsentManager::ConsentText
{
namespace
{
bool IsWhiteSpace(char32_t c)
{
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x00A0 || c == 0x2007 || c == 0x202F || c == 0x3000 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029;
}
} // namespace

std::u32string ToCodePoints(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Sequence length from the lead byte's high bits. A continuation byte, or 0xF8 and above,
        // cannot start a sequence and gives 0.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        // Checked before the loop below reads ahead, so a sequence cut off by the end of the text
        // is never read past it.
        bool valid = length != 0 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k)
        {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: 0xC3 0xA9 starts as 0x03 and becomes 0xE9.
            c = (c << 6) | (next & 0x3F);
        }
        // Surrogates and values above U+10FFFF are not characters, even when their bytes are well
        // formed.
        if (!valid || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        {
            out += static_cast<char32_t>(0xFFFD);
            // Only one byte is given up, so the bytes after it get their own chance: 0xC3 followed
            // by 'A' gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out += c;
        i += length;
    }
    return out;
}

std::string FromCodePoints(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
    {
        if (c < 0x80)
            out += static_cast<char>(c);
        else if (c < 0x800)
        {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        else if (c < 0x10000)
        {
            // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string Trim(std::string_view text)
{
    std::u32string chars = ToCodePoints(text);
    size_t begin = 0, end = chars.size();
    while (begin < end && IsWhiteSpace(chars[begin]))
        ++begin;
    while (end > begin && IsWhiteSpace(chars[end - 1]))
        --end;
    // For a text of nothing but white space begin has reached the end, and the result is empty.
    return FromCodePoints(std::u32string_view(chars).substr(begin, end - begin));
}
} // namespace UserConsentManager::ConsentText
