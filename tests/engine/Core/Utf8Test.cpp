/*
 * Checks UTF-8 encoding at both edges of each length from one to four bytes, and that surrogates
 * and values above 0x10FFFF come out as the replacement character.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Utf8.h"

namespace
{
TEST(Utf8, EncodesEachLengthAtItsEdgesAndReplacesWhatHasNoForm)
{
    struct Case
    {
        char32_t codePoint;
        std::string bytes;
    };
    const Case cases[] = {
        {U'\0', std::string(1, '\0')},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        // No UTF-8 form: the replacement character.
        {0xD800, "\xEF\xBF\xBD"},
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
        {0x1FFFFF, "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases)
    {
        // The buffer starts with "x", so a call that overwrites the string instead of adding to
        // its end fails in each case.
        std::string out = "x";
        Engine::Utf8::Append(out, c.codePoint);
        EXPECT_EQ(out, "x" + c.bytes) << std::hex << static_cast<uint32_t>(c.codePoint);
    }
    EXPECT_EQ(Engine::Utf8::Encode(U"a\u00E9\u20AC\U0001F600"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(Engine::Utf8::Encode(U""), "");
}
} // namespace
