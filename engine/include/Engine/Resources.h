#pragma once
// Built-in resources: files under the assets folder, loaded by a path relative to it. Paths never leave the
// folder: absolute paths, drive or root names, ".." components and backslashes are refused, and so is a path
// whose real location (after symbolic links) lies outside it.
//
// Object templates built in code can be registered under a resource path as well, and loaded by it, as the
// files are.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene.h"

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

/// Registers an object template under a resource path ("UI/Cheats/CheatsWindow"); a second registration under
/// the same path replaces the first. The registry outlives applications, as the builders are plain code.
void Register(std::string path, Template prefab);
/// Forgets the template of the path; false when none was registered.
bool Unregister(std::string_view path);
/// The template registered under the path, or null. Nothing is logged: the caller names what is missing.
const Template* Load(std::string_view path);
} // namespace Engine::Resources
