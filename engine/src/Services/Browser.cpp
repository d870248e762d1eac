/*
 * Opens web and mail addresses in the system's handler after checking them against a short list of
 * allowed forms. Open runs IsAllowed first, then records the address, and calls SDL only when an
 * application runs with a display.
 */
#include "Engine/Browser.h"
#include "Core/TextChars.h"

#include <SDL2/SDL.h>

#include "Engine/Application.h"
#include "Engine/Log.h"

namespace Engine::Browser
{
namespace
{
std::vector<std::string>& OpenedList()
{
    static std::vector<std::string> list;
    return list;
}

} // namespace

bool IsAllowed(std::string_view url)
{
    // Spaces, control characters and DEL are refused. The unsigned cast keeps bytes from 0x80 up
    // from comparing as negative and being refused too.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return false;
    if (TextChars::StartsWithNoCase(url, "https://"))
    {
        std::string_view rest = url.substr(8);
        // The host ends at the first '/', '?' or '#', so an '@' further on is accepted. With none
        // of them, npos makes the host the whole rest.
        size_t hostEnd = rest.find_first_of("/?#");
        std::string_view host = rest.substr(0, hostEnd);
        // No credentials in the address, and a host name to go to.
        return !host.empty() && host.find('@') == std::string_view::npos && host.front() != ':' && host.front() != '.';
    }
    if (TextChars::StartsWithNoCase(url, "mailto:"))
    {
        std::string_view rest = url.substr(7);
        return !rest.empty() && rest.front() != '?';
    }
    return false;
}

bool Open(std::string_view url)
{
    if (!IsAllowed(url))
    {
        Log::Warning("[Browser] Refused to open \"" + std::string(url) + "\": only https: and mailto: addresses open");
        return false;
    }
    // Recorded before the headless check and the SDL call, so Opened also lists addresses that
    // were not shown.
    OpenedList().emplace_back(url);
    if (!Application::Exists() || Application::Current().headless())
    {
        Log::Info("[Browser] Headless: not opening " + std::string(url));
        return true;
    }
    std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0)
    {
        Log::Warning("[Browser] Could not open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

const std::vector<std::string>& Opened() { return OpenedList(); }

void Reset() { OpenedList().clear(); }
} // namespace Engine::Browser
