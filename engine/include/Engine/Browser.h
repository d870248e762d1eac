#pragma once
// Opens addresses in the system's browser or mail program. Only https: addresses with a host and mailto:
// addresses with a recipient are opened, and only through SDL, never through a shell. Headless runs open
// nothing and record the addresses instead.
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Browser
{
/// Whether Open would accept the address: "https://host..." or "mailto:someone...", no spaces or control
/// characters (spaces must be written %20).
bool IsAllowed(std::string_view url);
/// Opens (or, headless, records) an allowed address and returns true; anything else is refused with a warning.
bool Open(std::string_view url);
/// Addresses accepted since the application started, in order (headless or not).
const std::vector<std::string>& Opened();
void Reset();
} // namespace Engine::Browser
