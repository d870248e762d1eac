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
} // namespace Engine::SystemInfo
