/*
 * Answers questions about the machine, the system and the user's locale from firmware files, uname
 * and environment variables. Region and language tag start from the same locale name and are cut
 * out of it by two parsers that can also be called with a given text. What cannot be determined
 * yields a general name or an empty text rather than an error.
 */
#include "Engine/SystemInfo.h"

#include <cstdlib>
#include <fstream>

#include <sys/utsname.h>

namespace Engine::SystemInfo
{
namespace
{
// Line ends and spaces are cut from the end, but only spaces from the front; a text of blanks
// becomes empty.
std::string Trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

// A file that is missing or cannot be opened gives an empty text, which DeviceModel treats as
// unknown.
std::string ReadLine(const char* path)
{
    std::ifstream in(path);
    std::string line;
    if (in)
        std::getline(in, line);
    return Trimmed(line);
}
} // namespace

std::string ProductName() { return "Nighthaunt"; }

std::string AppVersion() { return "0.1.0"; }

std::string DeviceModel()
{
    std::string vendor = ReadLine("/sys/devices/virtual/dmi/id/sys_vendor");
    std::string product = ReadLine("/sys/devices/virtual/dmi/id/product_name");
    // Firmware placeholders say nothing about the machine.
    for (const char* filler : {"To Be Filled By O.E.M.", "System Product Name", "Default string"})
        if (product == filler)
            product.clear();
    if (product.empty())
        return "Desktop";
    // The vendor is put in front unless the product already starts with it: "Foo" and "X2" give
    // "Foo X2", while "Foo" and "Foo X2" stay "Foo X2".
    if (!vendor.empty() && product.rfind(vendor, 0) != 0)
        return vendor + " " + product;
    return product;
}

std::string OperatingSystem()
{
    utsname name{};
    if (uname(&name) != 0)
        return PlatformName();
    return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

std::string PlatformName()
{
#if defined(__linux__)
    return "Linux";
#elif defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "macOS";
#else
    return "Unknown";
#endif
}

// Gives the region in capitals, or an empty text. "en_us.UTF-8" is cut to "en_us" and gives "US";
// "C" has no separator and gives nothing.
std::string RegionFromLocale(std::string_view locale)
{
    // language[_REGION][.codeset][@modifier]; some systems write a hyphen.
    size_t end = locale.find_first_of(".@");
    std::string_view name = locale.substr(0, end);
    size_t separator = name.find_first_of("_-");
    if (separator == std::string_view::npos)
        return {};
    std::string_view region = name.substr(separator + 1);
    // Two or three characters are accepted. In "zh_Hant_TW" everything after the first separator
    // is taken, "Hant_TW", so the result is empty.
    if (region.size() != 2 && region.size() != 3)
        return {};
    std::string out;
    for (char c : region)
    {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return {};
        out += c;
    }
    return out;
}

namespace
{
// The view points into the environment, so it must be used before that variable is changed.
std::string_view UserLocaleName()
{
    // The order is the usual precedence of these variables, the overriding one first. A variable
    // set to an empty text is passed over.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return {};
}
} // namespace

std::string Region() { return RegionFromLocale(UserLocaleName()); }

std::string LanguageTagFromLocale(std::string_view locale)
{
    std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    std::string_view languagePart = name.substr(0, name.find_first_of("_-"));
    // Filters out names such as "C" and "POSIX", which are no language codes.
    if (languagePart.size() < 2 || languagePart.size() > 3)
        return {};
    std::string language;
    for (char c : languagePart)
    {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z')
            return {};
        language += c;
    }
    // A phone still reports these languages by their withdrawn codes.
    if (language == "he")
        language = "iw";
    else if (language == "yi")
        language = "ji";
    else if (language == "id")
        language = "in";
    // "he_IL.UTF-8" gives "iw-IL". The hyphen stays when there is no region: "en" gives "en-".
    return language + "-" + RegionFromLocale(locale);
}

std::string LanguageTag() { return LanguageTagFromLocale(UserLocaleName()); }
} // namespace Engine::SystemInfo
