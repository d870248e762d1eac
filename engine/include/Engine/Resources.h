#pragma once
// Built-in resources: files under the assets folder, loaded by a path relative to it. Paths never leave the
// folder: absolute paths, drive or root names, ".." components and backslashes are refused, and so is a path
// whose real location (after symbolic links) lies outside it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Resources
{
/// The assets folder: the application's, else "assets" in the working folder.
std::filesystem::path Root();

/// Empty when `relativePath` is acceptable, else why not ("absolute paths are not allowed", ...).
std::string CheckPath(std::string_view relativePath);

/// The file for `relativePath`, or nullopt (with the reason in `error`) when the path is refused. The file
/// need not exist.
std::optional<std::filesystem::path> Resolve(std::string_view relativePath, std::string* error = nullptr);

bool Exists(std::string_view relativePath);

/// The file's content; nullopt with the reason in `error` when refused, missing or unreadable. Nothing is
/// logged: the caller decides whether a missing resource matters.
std::optional<std::string> LoadText(std::string_view relativePath, std::string* error = nullptr);
std::optional<std::vector<uint8_t>> LoadBytes(std::string_view relativePath, std::string* error = nullptr);
} // namespace Engine::Resources
