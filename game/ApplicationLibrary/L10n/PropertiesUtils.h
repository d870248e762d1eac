#pragma once
// The line-based key, separator, value text format of properties files.
#include <cstdint>
#include <istream>
#include <map>
#include <string>

#include "Engine/Enum.h"

namespace CodeBase::ApplicationLibrary::L10n
{
class PropertiesUtils
{
public:
    /// Parser states.
#define NH_PROPERTIES_STATE(X) X(None, 0) X(Slash, 1) X(Unicode, 2) X(Continue, 3) X(KeyDone, 4) X(Ignore, 5)
    NH_NESTED_ENUM(State, int32_t, NH_PROPERTIES_STATE)
    static constexpr const char* LineSeparator = "\n";

    /// Adds every key-value line of the stream. Lines starting with "#" or "!" are comments; the key ends at
    /// the first unescaped "=", ":" or white space; a backslash escapes the next character (b, f, n, r, t, and
    /// u with four hex digits; surrogate pairs are joined, a lone one becomes U+FFFD) or, at a line end, joins
    /// the next line without its leading white space. Throws std::invalid_argument naming `source` and the line
    /// for a bad \u sequence or a key already in the table; the entries read before it stay.
    static void Load(std::map<std::string, std::string>& properties, std::istream& stream,
                     const std::string& source = "properties");
};
} // namespace CodeBase::ApplicationLibrary::L10n
