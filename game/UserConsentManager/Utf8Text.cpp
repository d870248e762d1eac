/*
 * Decodes UTF-8 into code points one sequence at a time, swapping damaged parts for a replacement
 * character, so that ReplaceAll can match whole characters before Encode turns the result back
 * into bytes.
 */
#include "UserConsentManager/Utf8Text.h"

#include "Engine/Utf8.h"

namespace UserConsentManager
{
std::u32string Utf8Text::Decode(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    size_t i = 0;
    while (i < text.size())
    {
        const unsigned char lead = byte(i);
        if (lead < 0x80)
        {
            out.push_back(lead);
            ++i;
            continue;
        }
        size_t extra = 0;
        char32_t cp = 0;
        // The second byte's allowed range rules out overlong forms, surrogates and values past U+10FFFF.
        unsigned char low = 0x80, high = 0xBF;
        // 0xC0 and 0xC1 could only start overlong forms, so they fall to the last branch with
        // stray continuation bytes.
        if (lead >= 0xC2 && lead <= 0xDF)
        {
            extra = 1;
            cp = lead & 0x1F;
        }
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            extra = 2;
            cp = lead & 0x0F;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            extra = 3;
            cp = lead & 0x07;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        else
        {
            out.push_back(ReplacementCharacter);
            ++i;
            continue;
        }
        size_t k = i + 1;
        bool ok = true;
        for (size_t n = 0; n < extra; ++n, ++k)
        {
            const unsigned char lo = n == 0 ? low : 0x80, hi = n == 0 ? high : 0xBF;
            if (k >= text.size() || byte(k) < lo || byte(k) > hi)
            {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC starts as 0x02, becomes 0x82, then
            // 0x20AC.
            cp = (cp << 6) | (byte(k) & 0x3F);
        }
        out.push_back(ok ? cp : ReplacementCharacter);
        // On failure k is at the byte that did not fit, which is read again as a new lead: E2 82
        // 41 gives U+FFFD and then 'A'.
        i = k;
    }
    return out;
}

std::string Utf8Text::Encode(std::u32string_view text) { return Engine::Utf8::Encode(text); }

void Utf8Text::ReplaceAll(std::u32string& text, std::u32string_view find, std::u32string_view replace)
{
    if (find.empty())
        return;
    std::u32string out;
    size_t start = 0;
    // The search resumes in the source after each match, so inserted text is not scanned again and
    // replacing "a" with "aa" ends.
    for (size_t at = text.find(find); at != std::u32string::npos; at = text.find(find, start))
    {
        out.append(text, start, at - start);
        out.append(replace);
        start = at + find.size();
    }
    // A match moves start past at least one character, so zero means no match and the text stays
    // as it is.
    if (start == 0)
        return;
    out.append(text, start, std::u32string::npos);
    text = std::move(out);
}
} // namespace UserConsentManager
