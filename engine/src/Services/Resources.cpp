/*
 * Turns relative asset paths into files under one root folder, reads them, and keeps a separate
 * in-memory map of templates by path. A text load goes through the byte load, which resolves the
 * path, which first checks its spelling. Expected failures come back as an empty optional, with a
 * message if the caller passed a place for one. The template functions touch neither the disk nor
 * the path checks.
 */
#include "Engine/Resources.h"

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "Engine/Application.h"

namespace Engine::Resources
{
// Worked out on each call, so a change of the application's folder takes effect at once. Without
// an application or a folder set, the path is relative to the working directory.
std::filesystem::path Root()
{
    if (Application::Exists() && !Application::Current().assetsDir().empty())
        return Application::Current().assetsDir();
    return std::filesystem::path("assets");
}

// Returns the problem in words; an empty result means the path is accepted. Only the spelling is
// examined, not the disk.
std::string CheckPath(std::string_view relativePath)
{
    if (relativePath.empty())
        return "empty path";
    for (char c : relativePath)
    {
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and
        // look like control characters.
        if (c == '\0' || static_cast<unsigned char>(c) < 0x20)
            return "control characters are not allowed in paths";
        if (c == '\\')
            return "backslashes are not allowed in paths (use /)";
    }
    std::filesystem::path path{std::string(relativePath)};
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory())
        return "absolute paths are not allowed";
    // Compares whole components, so "a..b/c" passes, while "a/../b" is refused even though it
    // would stay inside the folder.
    for (const auto& part : path)
        if (part == "..")
            return "\"..\" is not allowed in paths";
    return {};
}

std::optional<std::filesystem::path> Resolve(std::string_view relativePath, std::string* error)
{
    std::string problem = CheckPath(relativePath);
    std::filesystem::path root = Root();
    std::filesystem::path file = root / std::string(relativePath);
    if (problem.empty())
    {
        // A symbolic link inside the folder must not lead out of it.
        std::error_code ec;
        // The weak form accepts paths whose last parts do not exist, so a missing file can still
        // be reported as not found by the loader.
        auto realRoot = std::filesystem::weakly_canonical(root, ec);
        auto realFile = std::filesystem::weakly_canonical(file, ec);
        if (!ec)
        {
            // With the root /g/assets and a link leading to /g/other/x, the relative path is
            // ../other/x, and its first component gives it away.
            auto rel = realFile.lexically_relative(realRoot);
            if (rel.empty() || *rel.begin() == "..")
                problem = "the path leads outside the assets folder";
        }
    }
    if (!problem.empty())
    {
        if (error)
            *error = problem;
        return std::nullopt;
    }
    return file;
}

bool Exists(std::string_view relativePath)
{
    auto file = Resolve(relativePath);
    std::error_code ec;
    return file && std::filesystem::is_regular_file(*file, ec);
}

std::optional<std::string> LoadText(std::string_view relativePath, std::string* error)
{
    auto bytes = LoadBytes(relativePath, error);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<uint8_t>> LoadBytes(std::string_view relativePath, std::string* error)
{
    auto file = Resolve(relativePath, error);
    if (!file)
        return std::nullopt;
    std::error_code ec;
    // A directory is not a regular file and is therefore reported as not found too.
    if (!std::filesystem::is_regular_file(*file, ec))
    {
        if (error)
            *error = "assets/" + std::string(relativePath) + " not found";
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in)
    {
        if (error)
            *error = "assets/" + std::string(relativePath) + " cannot be read";
        return std::nullopt;
    }
    // An empty file gives an empty vector, which callers can tell from the empty optional of a
    // failure.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace
{
// Created on first use, so templates can be registered while other statics are still being
// initialised. The transparent comparison allows lookups by string_view without building a string.
std::map<std::string, Template, std::less<>>& Templates()
{
    static std::map<std::string, Template, std::less<>> templates;
    return templates;
}
} // namespace

void Register(std::string path, Template prefab) { Templates()[std::move(path)] = std::move(prefab); }

bool Unregister(std::string_view path)
{
    auto& templates = Templates();
    auto it = templates.find(path);
    if (it == templates.end())
        return false;
    templates.erase(it);
    return true;
}

// A template registered empty counts as missing. The pointer leads into the map: it stays valid
// until that path is unregistered, and registering the path again changes what it points to.
const Template* Load(std::string_view path)
{
    auto& templates = Templates();
    auto it = templates.find(path);
    return it == templates.end() || !it->second ? nullptr : &it->second;
}
} // namespace Engine::Resources
