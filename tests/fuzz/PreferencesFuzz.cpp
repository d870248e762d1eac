// The preferences reader over any file: it reads what it can or keeps the file aside; it never crashes or
// lets another error out.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Log.h"
#include "Engine/Preferences.h"

namespace
{
// The static path is shared by both entry points: LLVMFuzzerInitialize sets it once, and every
// input then writes below it.
std::filesystem::path& Folder()
{
    static std::filesystem::path folder;
    return folder;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Engine::Log::SetEcho(false);
    // mkdtemp replaces the six X characters in place, so the string must be writable. The folder
    // is new and unique, which keeps parallel runs apart.
    std::string pattern = (std::filesystem::temp_directory_path() / "nighthaunt-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    Folder() = pattern;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path file = Folder() / "preferences.json";
    {
        // The inner scope closes and flushes the stream before Open reads the file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Engine::Preferences::Open(file.string());
    for (const char* key : {"first_session", "volume", "language", "a", ""})
    {
        Engine::Preferences::GetInt(key, 1);
        Engine::Preferences::GetFloat(key, 0.5f);
        Engine::Preferences::GetString(key, "x");
        Engine::Preferences::HasKey(key);
    }
    // Written after the reads, so those saw values from the file or the defaults.
    Engine::Preferences::SetInt("first_session", 2);
    Engine::Preferences::Close();
    std::error_code ec;
    // Clears the whole folder, including a file kept aside, so that inputs don't affect each other
    // or pile up.
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
        std::filesystem::remove(entry.path(), ec);
    return 0;
}
