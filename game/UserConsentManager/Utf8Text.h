#pragma once
// UTF-8 to code points and back, for the consent window's text treatments, which work on characters, never on
// bytes. A malformed byte sequence (a stray continuation byte, a cut sequence, an overlong form, a surrogate or a
// value past U+10FFFF) becomes one U+FFFD for each maximal bad part, so a damaged text is shown, never a crash.
#include <string>
#include <string_view>

namespace UserConsentManager
{
class Utf8Text
{
public:
    static constexpr char32_t ReplacementCharacter = U'\uFFFD';

    /// The code points of a UTF-8 text; malformed parts become U+FFFD.
    static std::u32string Decode(std::string_view text);
    /// The UTF-8 form of code points; a surrogate or a value past U+10FFFF is written as U+FFFD.
    static std::string Encode(std::u32string_view text);
    /// Every occurrence of `find` (not empty) replaced by `replace`, scanning left to right.
    static void ReplaceAll(std::u32string& text, std::u32string_view find, std::u32string_view replace);
};
} // namespace UserConsentManager
