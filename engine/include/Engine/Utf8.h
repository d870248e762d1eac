#pragma once
// Writing code points as UTF-8. A code point that has no UTF-8 form (a surrogate, or a value past U+10FFFF) is
// written as U+FFFD, so what comes out is always well-formed UTF-8.
#include <string>
#include <string_view>

namespace Engine::Utf8
{
constexpr char32_t ReplacementCharacter = U'\uFFFD';

/// Appends the code point's UTF-8 bytes to `out`.
void Append(std::string& out, char32_t codePoint);
/// The UTF-8 form of the code points.
std::string Encode(std::u32string_view text);
} // namespace Engine::Utf8
