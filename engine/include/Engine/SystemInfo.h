#pragma once
// What the program knows about the device it runs on, for support mails and diagnostics.
#include <string>
#include <string_view>

namespace Engine::SystemInfo
{
/// "Nighthaunt".
std::string ProductName();
/// The program's version, "0.1.0".
std::string AppVersion();
/// The machine's model as the firmware reports it, else "Desktop".
std::string DeviceModel();
/// Kernel name, release and machine, for example "Linux 6.1.0-13-amd64 x86_64".
std::string OperatingSystem();
/// "Linux", "Windows", "macOS" or "Unknown".
std::string PlatformName();
/// The region of the user's locale (LC_ALL, else LC_MESSAGES, else LANG), for example "GB"; empty when the
/// locale names no region ("C", "POSIX", "en").
std::string Region();
/// The region part of a locale name: "en_GB.UTF-8" -> "GB", "de_DE@euro" -> "DE", "pt-BR" -> "BR",
/// "C" -> "".
std::string RegionFromLocale(std::string_view locale);
/// The user's language and region as a phone reports them, "language-REGION" (LC_ALL, else LC_MESSAGES, else
/// LANG): "de_DE.UTF-8" -> "de-DE", "en" -> "en-". The language keeps the phone's legacy codes: Hebrew "iw",
/// Yiddish "ji", Indonesian "in". Empty when the locale names no language ("C", "POSIX", unset).
std::string LanguageTag();
/// The language tag of a locale name, as LanguageTag.
std::string LanguageTagFromLocale(std::string_view locale);
} // namespace Engine::SystemInfo
