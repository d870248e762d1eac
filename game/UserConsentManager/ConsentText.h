#pragma once
// Text helpers of the consent window: texts are handled as code points, never as bytes.
#include <string>
#include <string_view>

namespace UserConsentManager::ConsentText
{
/// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view text);
/// Without the white space (blanks, tabs, line breaks, no-break spaces) at both ends.
std::string Trim(std::string_view text);
} // namespace UserConsentManager::ConsentText
